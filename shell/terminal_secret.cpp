#include "shell/terminal_secret.h"

#include <cstdio>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

namespace sansu {

Secret::~Secret() { sodium_memzero(bytes.data(), bytes.size()); }

void ReadSecret(Secret& secret, bool oneLine)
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
    if (!oneLine && secret.size > 0 && secret.bytes[secret.size - 1] == '\n')
        --secret.size;
    if (!oneLine && secret.size > 0 && secret.bytes[secret.size - 1] == '\r')
        --secret.size;
}

void AskSecretOnTerminal(const char* prompt, Secret& secret)
{
    termios shown{};
    tcgetattr(STDIN_FILENO, &shown);
    termios hidden = shown;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // The echo goes, and whatever was typed before the question with it,
    // before the question is asked: an answer typed as soon as the question
    // shows must not be thrown away (the program would wait for ever).
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    ReadSecret(secret, true);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
    std::fputc('\n', stderr);
}

} // namespace sansu
