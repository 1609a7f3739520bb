#pragma once

#include <QString>
#include <QStringList>

namespace sansu {

// The longest name a sheet carries.
inline constexpr int kLongestPupilName = 100;

// The pupils' names of a names file: UTF-8, one name a line, blanks at
// either end of a line and empty lines left out. `error` says in one line
// why there are none: a file that cannot be read, is not UTF-8 or holds no
// name, a name with a control character (or one of the characters that
// steer text unseen) or longer than kLongestPupilName.
QStringList ReadPupilNames(const QString& path, QString* error);

} // namespace sansu
