/*
 * Builds the wording a screen reader gets for the records' tables, charts and months. The table
 * functions start from the cells or headings that are shown and overwrite by position those that
 * need other words, so they depend on the column order of SummaryCells, BestCells and
 * SummaryHeadings. Counts and dates take their readings from reading/counters.h.
 */
#include "records/view/records_spoken.h"

#include "records/local_times.h"
#include "reading/counters.h"

namespace sansu {
namespace {

// A number and counter without a reading give an empty text, not the bare digits.
QString counted(int n, std::u16string_view counter)
{
    return QString::fromStdU16String(CountedReading(QString::number(n).toStdU16String(), counter).value_or(u""));
}

// Compared with whole cells in SpokenSummaryCells, so it has to be the very character SummaryCells
// puts in a cell with nothing to show.
const QString kNone = QStringLiteral("－");
const QString kNoneSpoken = QStringLiteral("なし");

} // namespace

QString SpokenDay(const QDate& day, const QDate& today)
{
    const QString date = QString::fromStdU16String(DateReading(day.month(), day.day()));
    return day.year() != today.year() ? counted(day.year(), u"年") + QLatin1Char(' ') + date : date;
}

QString SpokenDrillTitle(const SummaryRow& row)
{
    const QString title = row.drill.spokenTitle.isEmpty() ? row.drill.title : row.drill.spokenTitle;
    if (row.operation.isEmpty())
        return title;
    QString operation = row.operation;
    // An operation with no spoken form listed keeps the text that is shown.
    for (const auto& [name, said] : row.drill.spokenOperations)
        if (name == row.operation)
            operation = said;
    return title + QStringLiteral("（%1）").arg(operation);
}

QString SpokenScoreText(int score, int most)
{
    // The full mark is said only when it is not 100: 45 of 60 gives both numbers, 80 of 100 just
    // 80てん.
    return most == 100 ? QStringLiteral("%1てん").arg(score) : QStringLiteral("%1てん、%2てん ちゅう").arg(score).arg(most);
}

QStringList SpokenSummaryHeadings()
{
    QStringList headings = SummaryHeadings();
    // simplified() turns the line breaks inside the headings into single spaces.
    for (QString& h : headings)
        h = h.simplified();
    headings.last() = QStringLiteral("さいごに やったひ");
    return headings;
}

QStringList SpokenSummaryCells(const SummaryRow& r, const QDate& today)
{
    // Column 4 is not reworded here, and columns 2, 3 and 5 keep the shown text when the row has
    // no value for them.
    QStringList cells = SummaryCells(r, today);
    cells[0] = SpokenDrillTitle(r);
    cells[1] = r.level > 0 ? QStringLiteral("レベル%1").arg(r.level) : kNoneSpoken;
    if (r.sheets)
        cells[2] = counted(r.sheets, u"回");
    if (r.bestScore)
        cells[3] = SpokenScoreText(*r.bestScore, r.bestMost);
    if (r.lastDay)
        cells[5] = SpokenDay(*r.lastDay, today);
    // Runs last, over all columns, so that a dash left from the shown cells is said as なし.
    for (QString& c : cells)
        if (c == kNone)
            c = kNoneSpoken;
    return cells;
}

QStringList SpokenBestHeadings() { return {QStringLiteral("てん"), QStringLiteral("タイム"), QStringLiteral("やったひ")}; }

QStringList SpokenBestCells(const SheetRecord& s, const QDate& today)
{
    // The middle cell, the time, stays as shown; the day is worked out again from gradedAt, since
    // the shown text cannot be turned into a reading.
    QStringList cells = BestCells(s, today);
    cells[0] = SpokenScoreText(s.score, s.most);
    cells[2] = SpokenDay(LocalTimes().day(s.gradedAt), today);
    return cells;
}

QString SpokenBestCaption() { return QStringLiteral("じぶんの ベスト10"); }

QString SpokenChartCaption(const SummaryRow& row)
{
    const QString title = QStringLiteral("「%1」").arg(SpokenDrillTitle(row));
    // Level 0 stands for a drill without levels, and then no level is said.
    return row.level > 0 ? title + QStringLiteral(" レベル%1").arg(row.level) : title;
}

// The caller decides `practised`; the row's own count of sheets is not looked at.
QString SpokenChartHeading(const SummaryRow& row, bool practised)
{
    return SpokenChartCaption(row) + (practised ? QStringLiteral(" の いちにちごとの いちばん よい きろく")
                                                : QStringLiteral(" は まだ やっていません"));
}

QString SpokenMonthTitle(int year, int month) { return counted(year, u"年") + QLatin1Char(' ') + counted(month, u"月"); }

} // namespace sansu
