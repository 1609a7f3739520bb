#pragma once

#include <QString>

namespace sansu {

// Where a connection string that libpq would not parse goes wrong, said by
// position (character 1 is the first) and, where it is one of libpq's own,
// by keyword: never with a piece of the string itself, since the piece may
// be a password. libpq's own message quotes the token or the whole URI it
// stopped at, so it is never passed on. Empty when no fault is found here
// (libpq may still refuse the string).
QString SettingFault(const QString& setting);

} // namespace sansu
