// The sign-in check built with an awkward password (CMakeLists.txt here):
// that password is accepted, nothing near it is, and the program's own bytes
// do not hold it.
#include "shell/login_password.h"

#include <QFile>
#include <cstdio>

int main()
{
    QFile file(QStringLiteral(PASSWORD_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", PASSWORD_FILE);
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
    expect(sansu::IsLoginPassword(password), "the password set at build time is accepted");
    expect(!sansu::IsLoginPassword(QString()), "an empty password is refused");
    expect(!sansu::IsLoginPassword(password + QLatin1Char('x')), "a longer text is refused");
    expect(!sansu::IsLoginPassword(password.chopped(1)), "a shorter text is refused");
    expect(!sansu::IsLoginPassword(password.toUpper()), "another case is refused");

    QFile self(QStringLiteral("/proc/self/exe"));
    expect(self.open(QIODevice::ReadOnly), "the program can read itself");
    expect(!self.readAll().contains(utf8), "the password does not stand in the program");
    return failures == 0 ? 0 : 1;
}
