// sansu_login_hash: makes the hash of a sign-in password for the build
// setting SANSU_LOGIN_PASSWORD_HASH, so that the password itself is never
// given to the build. It asks for the password twice on the terminal without
// showing it, or reads it from its standard input when that is no terminal
// (one line ending is dropped), and prints the hash.
#include "shell/login_hash.h"

#include <array>
#include <cstdio>
#include <sodium.h>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace {

// A password as read, in a buffer that is wiped when it goes.
struct Secret {
    std::array<char, 4096> bytes{};
    std::size_t size = 0;
    bool complete = true; // false when the input did not fit
    ~Secret() { sodium_memzero(bytes.data(), bytes.size()); }
    std::string_view text() const { return {bytes.data(), size}; }
};

// Reads up to a line ending (`oneLine`) or to the end of the input.
void ReadInto(Secret& secret, bool oneLine)
{
    char c;
    while (read(STDIN_FILENO, &c, 1) == 1) {
        if (oneLine && c == '\n')
            return;
        if (secret.size == secret.bytes.size()) {
            secret.complete = false;
            return;
        }
        secret.bytes[secret.size++] = c;
    }
    // A password read from a file or a pipe loses one line ending.
    if (!oneLine && secret.size > 0 && secret.bytes[secret.size - 1] == '\n')
        --secret.size;
    if (!oneLine && secret.size > 0 && secret.bytes[secret.size - 1] == '\r')
        --secret.size;
}

void AskOnTerminal(const char* prompt, Secret& secret)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios shown{};
    tcgetattr(STDIN_FILENO, &shown);
    termios hidden = shown;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    ReadInto(secret, true);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
    std::fputc('\n', stderr);
}

} // namespace

int main()
{
    Secret password;
    if (isatty(STDIN_FILENO)) {
        Secret again;
        AskOnTerminal("sign-in password: ", password);
        AskOnTerminal("the same again: ", again);
        if (password.text() != again.text()) {
            std::fputs("sansu_login_hash: the two passwords differ\n", stderr);
            return 1;
        }
    } else {
        ReadInto(password, false);
    }
    if (!password.complete) {
        std::fprintf(stderr, "sansu_login_hash: a password may be at most %zu bytes long\n", password.bytes.size());
        return 1;
    }
    if (password.size == 0) {
        std::fputs("sansu_login_hash: an empty password needs no hash (leave SANSU_LOGIN_PASSWORD_HASH empty)\n", stderr);
        return 1;
    }
    const std::string hash = sansu::HashPassword(password.text());
    if (hash.empty()) {
        std::fputs("sansu_login_hash: not enough memory to make the hash\n", stderr);
        return 1;
    }
    std::printf("%s\n", hash.c_str());
    return 0;
}
