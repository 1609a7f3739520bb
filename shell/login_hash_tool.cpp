// sansu_login_hash: makes the hash of a sign-in password for the build
// setting SANSU_LOGIN_PASSWORD_HASH, so that the password itself is never
// given to the build. It asks for the password twice on the terminal without
// showing it, or reads it from its standard input when that is no terminal
// (one line ending is dropped), and prints the hash.
#include "shell/login_hash.h"
#include "shell/terminal_secret.h"

#include <cstdio>
#include <unistd.h>

using sansu::AskSecretOnTerminal;
using sansu::ReadSecret;
using sansu::Secret;

int main()
{
    Secret password;
    if (isatty(STDIN_FILENO)) {
        Secret again;
        AskSecretOnTerminal("sign-in password: ", password);
        AskSecretOnTerminal("the same again: ", again);
        if (password.text() != again.text()) {
            std::fputs("sansu_login_hash: the two passwords differ\n", stderr);
            return 1;
        }
    } else {
        ReadSecret(password, false);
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
