#include "records/sheet_check.h"

#include "records/pupil_name.h"

#include <QDateTime>
#include <cstdint>
#include <limits>

namespace sansu {
namespace {

// No sheet is older than the program: from the year 2000 on.
constexpr qint64 kEarliestMs = 946684800000LL;
constexpr qint64 kYearMs = 366LL * 24 * 3600 * 1000;
// A sheet's figures are 16-bit (the stopwatch stops at its largest).
constexpr int kLargest = std::numeric_limits<std::int16_t>::max();

// A text that was whole: UTF-8 that did not decode comes back with U+FFFD,
// and the program writes no control character in the texts of its own.
bool Whole(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // The control characters (Cc) are U+0000 to U+001F and U+007F to U+009F.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

bool DrillName(const QString& form)
{
    if (form.size() < 5 || form.size() > 7 || !form.startsWith(QLatin1String("Form")))
        return false;
    for (qsizetype i = 4; i < form.size(); ++i)
        if (form[i] < u'0' || form[i] > u'9')
            return false;
    return true;
}

} // namespace

SheetCheck::SheetCheck(qint64 latestMs)
    : latest_(latestMs)
{
}

qint64 SheetCheck::DefaultLatest() { return QDateTime::currentMSecsSinceEpoch() + kYearMs; }

bool SheetCheck::sound(const SheetRecord& s, bool withName)
{
    if (s.uid.isEmpty() || !Whole(s.uid) || !DrillName(s.form) || !Whole(s.operation))
        return false;
    if (s.level < 0 || s.level > 3 || s.most < 0 || s.most > kLargest || s.score < 0 || s.score > s.most)
        return false;
    if (s.seconds < 0 || s.seconds > kLargest || s.gradedAt < kEarliestMs || s.gradedAt > latest_)
        return false;
    if (!withName)
        return true;
    if (!Whole(s.title) || !Whole(s.version) || !Whole(s.className))
        return false;
    // The key is the name's: a change to either inside the file shows here.
    auto key = keys_.constFind(s.pupilName);
    if (key == keys_.constEnd())
        key = keys_.insert(s.pupilName, PupilKey(s.pupilName));
    return *key == s.pupilKey;
}

} // namespace sansu
