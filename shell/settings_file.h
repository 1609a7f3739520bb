#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sansu {

// The program's settings files are INI files as Qt's QSettings reads them
// ([section] lines, key=value lines, a value in double quotes with
// backslash escapes). Plain C++, for the pieces that read or write one
// value without Qt; every other line of a file is kept as it was, comments
// too (QSettings itself would write the whole file anew without them).

// The program's two settings files, from the environment as Qt's settings
// find them: $XDG_CONFIG_DIRS (its first folder; /etc/xdg) and
// $XDG_CONFIG_HOME (~/.config), each with sansu6.conf. The user's own is
// read first, the system-wide one where it sets nothing.
struct SettingsFiles {
    std::string system;
    std::string user;
};
SettingsFiles DefaultSettingsFiles();

// The value of `key` in `section`, unquoted; nothing when it is not there.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key);

// `text` with key="value" in `section`: the line replaced where the key is,
// else added at the section's start, else the section added at the end.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

// The whole of a file; nothing when it cannot be read (`missing` tells
// whether it is simply not there).
std::optional<std::string> ReadTextFile(const std::string& path, bool* missing = nullptr);

// Writes a file whole or not at all (a file beside it, flushed to the disk,
// then renamed over it), with the permissions `mode`, making the folders
// it needs (0755). Returns an empty text, or what went wrong.
std::string WriteTextFile(const std::string& path, std::string_view text, unsigned mode);

} // namespace sansu
