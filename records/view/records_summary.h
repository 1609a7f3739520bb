#pragma once

// What the records window and the report show, worked out from a pupil's
// sheets: plain values and texts, no widgets.
#include "records/records_view.h"
#include "records/view/chart_series.h"
#include "records/view/records_notes.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace sansu {

// One row of the table: a drill at one level (a drill without levels has
// one row), and for a drill with a choice of operation one row for each
// operation practised at that level.
struct SummaryRow {
    DrillInfo drill;
    int level = 0; // 0 for a drill without levels
    QString operation;
    int sheets = 0;
    std::optional<int> bestScore; // of the sheet that scored most (see ScoredMore)
    int bestMost = 0;             // what that sheet could score
    std::optional<int> fastestFullMarks; // seconds, of the sheets with full marks
    std::optional<QDate> lastDay;

    RowKey key() const { return {drill.form, level, operation}; }
};

// The table's rows: every drill in menu order, each by level and operation.
std::vector<SummaryRow> SummaryRows(const std::vector<DrillInfo>& drills, const std::vector<SheetRecord>& sheets);

// The row of the sheet graded last (of the drills the rows show), or -1 without one.
int LatestRow(const std::vector<SummaryRow>& rows, const std::vector<SheetRecord>& sheets);

// The row's best sheets, best first (see BetterSheet; of two alike, the
// earlier), at most `count`: the pupil's own, for the pupil to beat.
std::vector<SheetRecord> BestSheets(const std::vector<SheetRecord>& sheets, const RowKey& row, std::size_t count = 10);

// The texts of the table, as a sixth grader reads them.
QStringList SummaryHeadings();
// Every row says its drill (with its operation), a row of level 2 too.
QStringList SummaryCells(const SummaryRow& row, const QDate& today);
QString DrillTitle(const SummaryRow& row); // 百ますゲーム（たし算）
QString LevelText(int level);
QString DayText(const QDate& day, const QDate& today);
// A score as the pupil reads it: 90てん out of 100, 6/6 of the boxes posed.
QString ScoreText(int score, int most);
// The best sheets' list: its headings, and a sheet's score, time and day.
QStringList BestHeadings();
QStringList BestCells(const SheetRecord& sheet, const QDate& today);
QString BestCaption(); // じぶんの ベスト１０
// The heading of a pupil's records: たろうさんの きろく, （なまえなし）の きろく.
QString RecordsHeading(const RecordsViewInput& input);
// The chart's caption: 「分数のたし算」 レベル２
QString ChartCaption(const SummaryRow& row);
// The words above the charts: the caption, and what they show (or that the
// drill at that level has not been practised yet).
QString ChartHeading(const SummaryRow& row, bool practised);

} // namespace sansu
