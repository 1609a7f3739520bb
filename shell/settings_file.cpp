/*
 * Reads and changes single values in INI text, and reads and writes the files that hold it. The
 * INI functions work on text in memory and the file functions know nothing of the format, so
 * changing a setting means reading the file, passing its text through WithIniValue and writing the
 * result back. Reading and changing share the same helpers for splitting and matching lines, and
 * so agree on which line sets a key. The helpers return views into the caller's text, which must
 * stay alive while they are used.
 */
#include "shell/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sansu {
namespace {

std::string_view Trimmed(std::string_view s)
{
    // A carriage return counts as blank, so lines ending in CR LF match like any others.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // When no line break is left, end is npos and substr takes the whole rest. A final line
        // break adds no empty line: "a\n" gives one line, "a\n\n" gives two.
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsSection(std::string_view line, std::string_view* name)
{
    line = Trimmed(line);
    // The size test comes first because front and back need a text that is not empty.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return false;
    *name = Trimmed(line.substr(1, line.size() - 2));
    return true;
}

// The value's text when `line` sets `key`.
bool Sets(std::string_view line, std::string_view key, std::string_view* value)
{
    // Only the first = divides the line, so a value may hold more of them. A commented line such
    // as ";key=1" does not match, as its name part is ";key".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != key)
        return false;
    *value = Trimmed(line.substr(equals + 1));
    return true;
}

std::string Unquoted(std::string_view value)
{
    if (value.size() < 2 || value.front() != '"')
        return std::string(value);
    std::string out;
    // Reading ends at the first quote without a backslash before it, and what follows is dropped:
    // "a\"b" x gives a"b.
    for (std::size_t i = 1; i < value.size() && value[i] != '"'; ++i) {
        if (value[i] == '\\' && i + 1 < value.size())
            ++i;
        out += value[i];
    }
    return out;
}

std::string Quoted(std::string_view value)
{
    std::string out = "\"";
    for (const char c : value) {
        // Escapes just the two characters that Unquoted would otherwise take as an end or an
        // escape.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    // A std::string must not be built from null; an unset variable thus looks like an empty one,
    // and both get the caller's default.
    return value ? value : "";
}

} // namespace

SettingsFiles DefaultSettingsFiles()
{
    std::string system = Environment("XDG_CONFIG_DIRS");
    // "/a:/b" gives "/a"; without a colon, find returns npos and the whole text stays.
    system = system.substr(0, system.find(':'));
    if (system.empty())
        system = "/etc/xdg";
    std::string user = Environment("XDG_CONFIG_HOME");
    if (user.empty())
        user = Environment("HOME") + "/.config";
    return {system + "/sansu6.conf", user + "/sansu6.conf"};
}

std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key)
{
    // Starts empty, so lines before the first section header belong to the section named "".
    std::string_view in;
    std::optional<std::string> found;
    for (const std::string_view line : Lines(text)) {
        std::string_view name;
        std::string_view value;
        if (IsSection(line, &name))
            in = name;
        else if (in == section && Sets(line, key, &value))
            found = Unquoted(value); // the last one counts, as QSettings reads it
    }
    return found;
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const std::string set = std::string(key) + '=' + Quoted(value);
    std::string out;
    std::string_view in;
    bool done = false;
    for (const std::string_view line : Lines(text)) {
        std::string_view name;
        std::string_view old;
        if (IsSection(line, &name)) {
            in = name;
            out.append(line).append("\n");
            // Inserts here only if the key is nowhere in the text: the same section may appear
            // again further down and hold the line to replace.
            if (in == section && !done && !IniValue(text, section, key)) {
                out.append(set).append("\n");
                done = true;
            }
            continue;
        }
        if (in == section && Sets(line, key, &old)) {
            if (!done)
                out.append(set).append("\n");
            done = true; // a second line of the key would count instead: it goes
            continue;
        }
        out.append(line).append("\n");
    }
    // Still not done means that neither the key nor a header of the section was met.
    if (!done) {
        // Sets the new section off with one blank line, unless the text is empty or already ends
        // in one.
        if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\n\n") != 0))
            out.append("\n");
        out.append("[").append(section).append("]\n").append(set).append("\n");
    }
    return out;
}

std::optional<std::string> ReadTextFile(const std::string& path, bool* missing)
{
    if (missing)
        *missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is read straight after the failed open, before another call can change it.
        if (missing)
            *missing = errno == ENOENT;
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    // A read error discards what was gathered, so a caller never takes part of a file for the
    // whole.
    if (n < 0)
        return std::nullopt;
    return text;
}

std::string WriteTextFile(const std::string& path, std::string_view text, unsigned mode)
{
    const std::size_t slash = path.rfind('/');
    // For "/home/a/x.conf" the loop makes "/home" and "/home/a"; starting at 1 skips the root
    // slash.
    if (slash != std::string::npos && slash > 0) {
        // Each folder on the way, as `mkdir -p` makes them.
        for (std::size_t at = path.find('/', 1); at != std::string::npos && at <= slash; at = path.find('/', at + 1))
            if (::mkdir(path.substr(0, at).c_str(), 0755) != 0 && errno != EEXIST)
                return path.substr(0, at) + ": " + std::strerror(errno);
    }
    // It lies in the same folder because rename replaces a file in one step only within one file
    // system.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return temporary + ": " + std::strerror(errno);
    // Unlike the mode given to open, fchmod is not reduced by the umask.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
    for (std::size_t written = 0; ok && written < text.size();) {
        // write may take fewer bytes than offered, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        ok = n > 0;
        written += ok ? static_cast<std::size_t>(n) : 0;
    }
    // Flushed before the rename, so that a crash cannot leave the final name on unwritten data.
    ok = ok && ::fsync(fd) == 0;
    const int saved = errno;
    // close stands first so that it runs even after a failure.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The reason is fetched before unlink, which may change errno; ok still being true here
        // means the rename failed.
        const std::string why = std::strerror(ok ? errno : saved);
        ::unlink(temporary.c_str());
        return path + ": " + why;
    }
    return {};
}

} // namespace sansu
