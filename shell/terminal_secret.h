#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sansu {

// A password as it is read, in a buffer of its own that is wiped when it
// goes: it is never copied into a string that would outlive it.
struct Secret {
    std::array<char, 4096> bytes{};
    std::size_t size = 0;
    bool complete = true; // false when the input did not fit
    Secret() = default;
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret();
    std::string_view text() const { return {bytes.data(), size}; }
};

// Reads standard input into `secret` up to a line ending (`oneLine`) or to
// the end of the input; a password read to the end of a file or a pipe
// loses one line ending.
void ReadSecret(Secret& secret, bool oneLine);

// Asks on the terminal (the prompt on stderr) and reads one line from
// standard input without showing what is typed.
void AskSecretOnTerminal(const char* prompt, Secret& secret);

} // namespace sansu
