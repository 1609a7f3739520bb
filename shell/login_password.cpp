#include "shell/login_password.h"

#include "shell/login_secret.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace sansu {
namespace {

// Looks at every byte whatever the first difference, so that the time taken
// tells nothing about how much of a guess was right.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return difference == 0;
}

} // namespace

bool IsLoginPassword(const QString& typed)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(kLoginSalt));
    hash.addData(typed.toUtf8());
    return SameBytes(hash.result(), QByteArray::fromHex(kLoginHash));
}

} // namespace sansu
