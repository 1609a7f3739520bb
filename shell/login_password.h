#pragma once

#include <QString>

namespace sansu {

// Whether `typed` is the sign-in password set at build time: the empty one
// unless a school sets another, which the program holds only as a
// memory-hard hash (login_hash.h; SANSU_LOGIN_PASSWORD_HASH in the build).
bool IsLoginPassword(const QString& typed);

} // namespace sansu
