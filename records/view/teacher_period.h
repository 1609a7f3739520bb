#pragma once

#include <QDate>
#include <QString>

namespace sansu {

// The periods the teacher's window reads a class over, each from a first to
// a last day, both included.
enum class PeriodKind {
    Week,  // こんしゅう: Monday to Sunday of today's week
    Month, // こんげつ
    Term,  // がっき: April to July, September to December, January to March
    All,   // ぜんぶ
    Days,  // two days the teacher chose
};

struct Period {
    QDate from;
    QDate to;
};

// The period of `kind` that holds `today` (Days: nothing to work out, the
// caller's days). In August, between the first and second terms, the term
// is the first one, just ended, so that the summer shows what was done.
Period PeriodOf(PeriodKind kind, const QDate& today);
// The period's name as the window shows it.
QString PeriodName(PeriodKind kind);
// 2027年1月3日〜2027年3月31日
QString PeriodText(const Period& period);
// The same for a screen reader, in kana (にせんにじゅうななねん 1がつ ついたち から …).
QString SpokenPeriodText(const Period& period, const QDate& today);

} // namespace sansu
