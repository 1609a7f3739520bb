/*
 * Works out which days of a month carry a stamp, where the month lies on a calendar, and how both
 * are written and spoken. StampsOf narrows the sheets by time, then settles each one by its local
 * day; the resulting StampMonth feeds both the painting and StampsSpoken.
 */
#include "records/view/stamp_month.h"

#include "reading/counters.h"
#include "records/local_times.h"

#include <QDateTime>
#include <algorithm>

namespace sansu {

StampMonth StampsOf(const std::vector<SheetRecord>& sheets, int year, int month)
{
    StampMonth card{year, month, {}};
    const QDate first(year, month, 1);
    // The month's sheets lie together: from the first graded on its first
    // day (a day before it, for the time zone) to the first of the next month's.
    const qint64 from = first.addDays(-1).startOfDay(Qt::UTC).toMSecsSinceEpoch();
    // A day's slack at this end too: May 2024 is searched from 30 April to before 2 June, UTC. The
    // local day then decides what belongs.
    const qint64 to = first.addMonths(1).addDays(1).startOfDay(Qt::UTC).toMSecsSinceEpoch();
    const auto begin = std::lower_bound(sheets.begin(), sheets.end(), from,
                                        [](const SheetRecord& s, qint64 ms) { return s.gradedAt < ms; });
    LocalTimes times;
    for (auto s = begin; s != sheets.end() && s->gradedAt < to; ++s) {
        const QDate day = times.day(s->gradedAt);
        // Several sheets on one day give one stamp: a day is added only if later than the last,
        // which keeps the list strictly ascending.
        if (day.year() == year && day.month() == month && (card.days.empty() || card.days.back() < day.day()))
            card.days.push_back(day.day());
    }
    return card;
}

// Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 and leaves the others.
int FirstColumn(int year, int month) { return QDate(year, month, 1).dayOfWeek() % 7; }

// Adding 6 rounds up: May 2024 starts in column 3 with 31 days, and 40 / 7 gives 5. An invalid
// month gives 0, so check the date before dividing by this.
int WeeksOf(int year, int month) { return (FirstColumn(year, month) + QDate(year, month, 1).daysInMonth() + 6) / 7; }

QString MonthTitle(int year, int month) { return QStringLiteral("%1年%2月").arg(year).arg(month); }

QStringList WeekdayNames()
{
    return {QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
            QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土")};
}

QString StampsSpoken(const StampMonth& card)
{
    // A number without a reading becomes empty text, leaving a gap in the sentence.
    const auto counted = [](qsizetype n, std::u16string_view counter) {
        return QString::fromStdU16String(CountedReading(QString::number(n).toStdU16String(), counter).value_or(u""));
    };
    const QString month = counted(card.month, u"月");
    if (card.days.empty())
        return QStringLiteral("%1は まだ スタンプが ありません").arg(month);
    QStringList days;
    for (const int d : card.days)
        days << QString::fromStdU16String(DayOfMonthReading(d));
    return QStringLiteral("%1の スタンプ %2、%3").arg(month, counted(static_cast<qsizetype>(card.days.size()), u"個"),
                                                   days.join(QStringLiteral("、")));
}

} // namespace sansu
