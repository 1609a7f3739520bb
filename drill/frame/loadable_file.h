#pragma once

#include <string>

namespace sansu {

// A file the program would load as code (a module) or read as a font, and
// whether it may: not when another user could have written it or could still
// put another file in its place. Plain C++ on the system's file calls.
struct LoadableFile {
    std::string path;    // the file with every link followed: the name to load it by
    std::string refusal; // empty when it may be loaded, else why not (English, for the log)
};

// The file, and every folder above it up to the root, must be owned by root
// or by the user the program runs as, and none may be writable by its group
// or by others; a folder whose sticky bit keeps others from moving what is
// not theirs (as /tmp) may be writable by all.
LoadableFile CheckLoadable(const std::string& path);

// Whether `folder` (with every link followed) is where the program is
// installed: the package's program folder (/usr/bin), or that of another
// install prefix the build was configured for, on the root or in a folder a
// package was unpacked into. Only there are the modules and fonts looked for
// in the install's places beside it; a build tree keeps them inside itself.
bool IsInstalledProgramFolder(const std::string& folder);

} // namespace sansu
