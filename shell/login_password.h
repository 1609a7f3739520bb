#pragma once

#include <QString>

namespace sansu {

// Whether `typed` is the sign-in password set at build time (empty unless a
// school sets one). The program holds only a salted SHA-256 of the password;
// what is typed is hashed the same way and the two hashes are compared in
// constant time.
bool IsLoginPassword(const QString& typed);

} // namespace sansu
