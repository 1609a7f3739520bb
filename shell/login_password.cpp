#include "shell/login_password.h"

#include "shell/login_hash.h"
#include "shell/login_secret.h"

#include <QByteArray>
#include <sodium.h>

namespace sansu {

bool IsLoginPassword(const QString& typed)
{
    // Without a password set at build time only the empty one signs in, and
    // there is nothing to hash.
    if (kLoginHash[0] == '\0')
        return typed.isEmpty();
    QByteArray utf8 = typed.toUtf8();
    const bool right = PasswordMatches(kLoginHash, std::string_view(utf8.constData(), utf8.size()));
    // The copy lives no longer than the check.
    sodium_memzero(utf8.data(), utf8.size());
    return right;
}

} // namespace sansu
