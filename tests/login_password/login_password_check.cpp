// The sign-in check built with the hash of an awkward password
// (run_check.cmake): that password is accepted and nothing near it is, the
// program holds the Argon2id hash, and its own bytes hold neither the
// password nor its SHA-256.
#include "shell/login_password.h"
#include "shell/login_secret.h"

#include <QFile>
#include <cstdio>
#include <cstring>
#include <sodium.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray utf8 = file.readAll();
    const QString password = QString::fromUtf8(utf8);

    int failures = 0;
    auto expect = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "FAILED: %s\n", what);
            ++failures;
        }
    };
    expect(std::strncmp(sansu::kLoginHash, "$argon2id$", 10) == 0, "the program holds an Argon2id hash");
    expect(sansu::IsLoginPassword(password), "the password whose hash was given is accepted");
    expect(!sansu::IsLoginPassword(QString()), "an empty password is refused");
    expect(!sansu::IsLoginPassword(password + QLatin1Char('x')), "a longer text is refused");
    expect(!sansu::IsLoginPassword(password.chopped(1)), "a shorter text is refused");
    expect(!sansu::IsLoginPassword(password.toUpper()), "another case is refused");

    unsigned char sha256[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(sha256, reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size());
    const QByteArray digest(reinterpret_cast<const char*>(sha256), sizeof sha256);
    QFile self(QStringLiteral("/proc/self/exe"));
    expect(self.open(QIODevice::ReadOnly), "the program can read itself");
    const QByteArray program = self.readAll();
    expect(!program.contains(utf8), "the password does not stand in the program");
    expect(!program.contains(digest) && !program.contains(digest.toHex()) && !program.contains(digest.toHex().toUpper()),
           "nor its SHA-256");
    return failures == 0 ? 0 : 1;
}
