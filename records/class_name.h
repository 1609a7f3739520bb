#pragma once

#include <QString>

namespace sansu {

// The class a machine's sheets belong to. A pupil is a class and a name:
// two たろう of two classes are two pupils. Without a class set, every sheet
// is of the one class without a name (the empty text).

// The most characters a class name may have ("6年1組", "ひまわり組" and
// the like need a few; a text longer than this is a mistake in the setting,
// or not a class name at all).
inline constexpr int kMostClassCharacters = 40;

// A class name as it is kept and compared: as a pupil's name is (see
// PupilKey), without the characters that show nothing, in Unicode NFKC and
// trimmed, so that ６年１組 and 6年1組 are one class.
QString ClassKey(const QString& typed);

// The class named in the system settings file (/etc/xdg/sansu6.conf,
// [records] class=), as ClassKey makes it. A name longer than
// kMostClassCharacters is refused: `refusal` says why (English, for a log
// or the command line, with the count and never the name itself) and
// `name` holds the name all the same, for the machine's own file.
struct ClassSetting {
    QString name;
    QString refusal;
};
ClassSetting RecordsClassSetting();
// The same check of a name given another way (the command line).
ClassSetting CheckedClass(const QString& typed, const QString& where);

// How a class is shown: its name, or "（クラスなし）" for the one without a name.
QString ClassShown(const QString& key);

} // namespace sansu
