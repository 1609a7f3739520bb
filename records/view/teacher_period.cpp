/*
 * Turns a kind of period and a given day into a first and a last day, and such a pair into text
 * for the eye and for a screen reader. Nothing is kept between calls, and what counts as today
 * comes in from the caller.
 */
#include "records/view/teacher_period.h"

#include "records/view/records_spoken.h"

namespace sansu {

Period PeriodOf(PeriodKind kind, const QDate& today)
{
    const int y = today.year();
    switch (kind) {
    case PeriodKind::Week: {
        // dayOfWeek() counts Monday as 1 and Sunday as 7, so a Wednesday goes back two days and a
        // Sunday six.
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        return {monday, monday.addDays(6)};
    }
    case PeriodKind::Month: return {QDate(y, today.month(), 1), QDate(y, today.month(), today.daysInMonth())};
    case PeriodKind::Term:
        if (today.month() <= 3)
            return {QDate(y, 1, 1), QDate(y, 3, 31)};
        if (today.month() <= 8)
            return {QDate(y, 4, 1), QDate(y, 7, 31)};
        return {QDate(y, 9, 1), QDate(y, 12, 31)};
    // From the first day a sheet could carry to today: a longer reach would
    // only add time-zone changes for the summary to step through.
    case PeriodKind::All: return {QDate(1970, 1, 1), today};
    case PeriodKind::Days: break;
    }
    // Days ends up here and gives today alone, which TeacherWindow::setToday puts in both date
    // fields.
    return {today, today};
}

QString PeriodName(PeriodKind kind)
{
    switch (kind) {
    case PeriodKind::Week: return QStringLiteral("こんしゅう");
    case PeriodKind::Month: return QStringLiteral("こんげつ");
    case PeriodKind::Term: return QStringLiteral("がっき");
    case PeriodKind::All: return QStringLiteral("ぜんぶ");
    case PeriodKind::Days: return QStringLiteral("ひを えらぶ");
    }
    return {};
}

QString PeriodText(const Period& period)
{
    auto day = [](const QDate& d) { return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day()); };
    return QStringLiteral("%1〜%2").arg(day(period.from), day(period.to));
}

QString SpokenPeriodText(const Period& period, const QDate& today)
{
    return QStringLiteral("%1 から %2 まで").arg(SpokenDay(period.from, today), SpokenDay(period.to, today));
}

} // namespace sansu
