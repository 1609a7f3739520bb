#include "frame/loadable_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace sansu {
namespace {

bool OwnedByRootOrUs(const struct stat& st) { return st.st_uid == 0 || st.st_uid == geteuid(); }

// Why `path` (a file or a folder whose stat is `st`) lets someone else change
// what is loaded, or nothing.
std::string Unsafe(const std::string& path, const struct stat& st, bool folder)
{
    if (!OwnedByRootOrUs(st))
        return path + " is owned by another user (uid " + std::to_string(st.st_uid) + ")";
    const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (othersWrite && !(folder && (st.st_mode & S_ISVTX)))
        return path + " can be written by its group or by others";
    return {};
}

} // namespace

LoadableFile CheckLoadable(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    if (!real)
        return {{}, path + ": " + std::strerror(errno)};
    LoadableFile file{real.get(), {}};
    struct stat st{};
    if (stat(file.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        file.refusal = file.path + " is not a regular file";
        return file;
    }
    file.refusal = Unsafe(file.path, st, false);
    // Every folder above it: whoever can write one could put another file in
    // the place of what lies below.
    for (std::string folder = file.path; file.refusal.empty() && folder != "/";) {
        const std::size_t slash = folder.rfind('/');
        folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
        if (stat(folder.c_str(), &st) != 0)
            file.refusal = folder + ": " + std::strerror(errno);
        else
            file.refusal = Unsafe(folder, st, true);
    }
    return file;
}

bool IsInstalledProgramFolder(const std::string& folder)
{
    // SANSU_INSTALLED_PROGRAM_FOLDERS: absolute folders, each ended by ':'.
    std::string_view places = SANSU_INSTALLED_PROGRAM_FOLDERS;
    for (std::size_t end; (end = places.find(':')) != std::string_view::npos; places.remove_prefix(end + 1)) {
        const std::string_view place = places.substr(0, end);
        if (folder.size() >= place.size() && std::string_view(folder).substr(folder.size() - place.size()) == place)
            return true;
    }
    return false;
}

} // namespace sansu
