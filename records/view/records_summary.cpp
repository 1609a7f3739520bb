/*
 * Works a pupil's graded sheets into the rows of the records table, then into the texts shown for
 * them. SummaryRows gathers the sheets by form, level and operation and lays the figures out in
 * the drills' order. LatestRow and BestSheets go back from rows to sheets through RowKey, and the
 * remaining functions turn a row, a sheet or a day into words. Nothing carries over from one call
 * to the next: the caller passes today's date in.
 */
#include "records/view/records_summary.h"

#include "records/local_times.h"
#include "records/sheet_rank.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace sansu {
namespace {

const QString kNone = QStringLiteral("－");

using Key = std::tuple<QString, int, QString>; // form, level, operation

// The operations in the order the drills offer them; any other after them.
int OperationPlace(const QString& operation)
{
    static const QStringList order{QStringLiteral("たし算"), QStringLiteral("ひき算"), QStringLiteral("かけ算"),
                                   QStringLiteral("わり算")};
    const qsizetype at = order.indexOf(operation);
    // An operation not listed gets 4, the length of the list, and so sorts after わり算 at 3.
    return at < 0 ? static_cast<int>(order.size()) : static_cast<int>(at);
}

} // namespace

std::vector<SummaryRow> SummaryRows(const std::vector<DrillInfo>& drills, const std::vector<SheetRecord>& sheets)
{
    // Each drill, level and operation practised, with its figures.
    std::map<Key, SummaryRow> practised;
    LocalTimes times;
    // Both point into the map's entry for the sheet before. A std::map never moves its entries
    // when others are added, so they stay good throughout the loop.
    const Key* lastKey = nullptr;
    SummaryRow* last = nullptr;
    for (const SheetRecord& s : sheets) {
        // Sheets in a row are often of one drill: its entry is kept at hand.
        if (!last || std::get<1>(*lastKey) != s.level || std::get<0>(*lastKey) != s.form
            || std::get<2>(*lastKey) != s.operation) {
            // Adds an empty row for a new key and leaves a row already there as it is. Only
            // figures gather in it: its drill, level and operation are filled in below.
            const auto it = practised.try_emplace({s.form, s.level, s.operation}).first;
            lastKey = &it->first;
            last = &it->second;
        }
        SummaryRow& r = *last;
        ++r.sheets;
        // Score and possible score change together, since either alone would be compared and shown
        // wrongly.
        if (!r.bestScore || ScoredMore(s.score, s.most, *r.bestScore, r.bestMost)) {
            r.bestScore = s.score;
            r.bestMost = s.most;
        }
        if (s.fullMarks())
            r.fastestFullMarks = std::min(r.fastestFullMarks.value_or(s.seconds), s.seconds);
        const QDate day = times.day(s.gradedAt);
        r.lastDay = std::max(r.lastDay.value_or(day), day);
    }

    std::vector<SummaryRow> rows;
    for (const DrillInfo& d : drills) {
        // Levels 1 to 3, or a single pass at 0 for a drill without levels. Sheets at a level
        // outside these get no row.
        for (int level = d.hasLevel ? 1 : 0; level <= (d.hasLevel ? 3 : 0); ++level) {
            // The operations practised at this level, in the drills' order;
            // a level not practised yet is one row.
            const auto from = practised.lower_bound({d.form, level, QString()});
            auto to = from;
            while (to != practised.end() && std::get<0>(to->first) == d.form && std::get<1>(to->first) == level)
                ++to;
            std::vector<SummaryRow> here;
            for (auto it = from; it != to; ++it) {
                SummaryRow row = it->second;
                row.drill = d;
                row.level = level;
                row.operation = std::get<2>(it->first);
                here.push_back(std::move(row));
            }
            // Operations not in the list share one place; the stable sort leaves them in the map's
            // order.
            std::stable_sort(here.begin(), here.end(), [](const SummaryRow& a, const SummaryRow& b) {
                return OperationPlace(a.operation) < OperationPlace(b.operation);
            });
            if (here.empty()) {
                SummaryRow row;
                row.drill = d;
                row.level = level;
                here.push_back(row);
            }
            rows.insert(rows.end(), here.begin(), here.end());
        }
    }
    return rows;
}

// Tries the newest sheet against each row, then the one before it, so sheets of drills not shown
// are passed over. The window takes -1 as row 0.
int LatestRow(const std::vector<SummaryRow>& rows, const std::vector<SheetRecord>& sheets)
{
    // The sheets are in the order graded: the last that has a row.
    for (auto s = sheets.rbegin(); s != sheets.rend(); ++s)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].key().holds(*s))
                return static_cast<int>(i);
    return -1;
}

std::vector<SheetRecord> BestSheets(const std::vector<SheetRecord>& sheets, const RowKey& row, std::size_t count)
{
    std::vector<SheetRecord> best;
    for (const SheetRecord& s : sheets)
        if (row.holds(s))
            best.push_back(s);
    // Stable: of two alike, the one graded first stays first.
    const auto cut = best.begin() + static_cast<std::ptrdiff_t>(std::min(count, best.size()));
    // partial_sort keeps no order between equals, so the comparison itself settles ties by the
    // time graded. Only the part before the cut is put in order; the rest is dropped.
    std::partial_sort(best.begin(), cut, best.end(), [](const SheetRecord& a, const SheetRecord& b) {
        return BetterSheet(a, b) || (!BetterSheet(b, a) && a.gradedAt < b.gradedAt);
    });
    best.erase(cut, best.end());
    return best;
}

QStringList SummaryHeadings()
{
    // In the order of SummaryCells: the window sets its column count from this list and fills the
    // cells by position.
    return {QStringLiteral("ドリル"),         QStringLiteral("レベル"),
            QStringLiteral("やった\nかず"),    QStringLiteral("いちばん\nよい てん"),
            QStringLiteral("まんてんの\nタイム"), QStringLiteral("さいごに\nやった日")};
}

QString DrillTitle(const SummaryRow& row)
{
    // Only the bracketed part goes through arg, so a % in the title stays as it is.
    return row.operation.isEmpty() ? row.drill.title : row.drill.title + QStringLiteral("（%1）").arg(row.operation);
}

QString LevelText(int level)
{
    // The full-width digits follow one another, so 2 gives ２; this holds for 1 to 9.
    return level > 0 ? QString(QChar(u'０' + level)) : kNone;
}

QString DayText(const QDate& day, const QDate& today)
{
    // On 1 January, a sheet of the day before is shown with its year.
    if (day.year() != today.year())
        return QStringLiteral("%1年%2月%3日").arg(day.year()).arg(day.month()).arg(day.day());
    return QStringLiteral("%1月%2日").arg(day.month()).arg(day.day());
}

QString ScoreText(int score, int most)
{
    return most == 100 ? QStringLiteral("%1てん").arg(score) : QStringLiteral("%1/%2").arg(score).arg(most);
}

// The dash stands for a figure that is absent, not for zero: a best score of 0 out of 100 still
// reads 0てん.
QStringList SummaryCells(const SummaryRow& r, const QDate& today)
{
    return {DrillTitle(r),
            LevelText(r.level),
            r.sheets ? QStringLiteral("%1かい").arg(r.sheets) : kNone,
            r.bestScore ? ScoreText(*r.bestScore, r.bestMost) : kNone,
            r.fastestFullMarks ? QStringLiteral("%1びょう").arg(*r.fastestFullMarks) : kNone,
            r.lastDay ? DayText(*r.lastDay, today) : kNone};
}

QStringList BestHeadings() { return {QStringLiteral("てん"), QStringLiteral("タイム"), QStringLiteral("やった日")}; }

QStringList BestCells(const SheetRecord& s, const QDate& today)
{
    return {ScoreText(s.score, s.most), QStringLiteral("%1びょう").arg(s.seconds),
            DayText(LocalTimes().day(s.gradedAt), today)};
}

QString BestCaption() { return QStringLiteral("じぶんの ベスト１０"); }

QString RecordsHeading(const RecordsViewInput& input)
{
    // Without a key there is no named pupil, so さん is left off.
    return input.pupilKey.isEmpty() ? input.pupilShown + QStringLiteral("の きろく")
                                    : input.pupilShown + QStringLiteral("さんの きろく");
}

QString ChartCaption(const SummaryRow& row)
{
    const QString title = QStringLiteral("「%1」").arg(DrillTitle(row));
    return row.level > 0 ? title + QStringLiteral(" レベル") + LevelText(row.level) : title;
}

QString ChartHeading(const SummaryRow& row, bool practised)
{
    // Whether it was practised is the caller's word; the window passes whether the row has any day
    // to draw.
    return ChartCaption(row) + (practised ? QStringLiteral(" の １日ごとの いちばん よい きろく")
                                          : QStringLiteral(" は まだ やっていません"));
}

} // namespace sansu
