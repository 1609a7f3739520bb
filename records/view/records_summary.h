#pragma once

// What the records window and the report show, worked out from a pupil's
// sheets: plain values and texts, no widgets.
#include "records/records_view.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace sansu {

// One row of the table: a drill at one level (a drill without levels has one row).
struct SummaryRow {
    DrillInfo drill;
    int level = 0; // 0 for a drill without levels
    int sheets = 0;
    std::optional<int> bestScore;
    std::optional<int> fastestFullMarks; // seconds, of the sheets with full marks
    std::optional<QDate> lastDay;
};

// The table's rows: every drill in menu order, each by level.
std::vector<SummaryRow> SummaryRows(const std::vector<DrillInfo>& drills, const std::vector<SheetRecord>& sheets);

// One point of a chart: a day's best sheet of one drill at one level (the
// highest score; of those, the quickest).
struct DayPoint {
    QDate day;
    int score = 0;
    int most = 0;
    int seconds = 0;
};
std::vector<DayPoint> DaySeries(const std::vector<SheetRecord>& sheets, const QString& form, int level);

// What a chart of a drill at one level shows: the score, or the time on the
// stopwatch, of each day's best sheet.
enum class ChartKind { Score, Time };
int ChartValue(const DayPoint& point, ChartKind kind);
QString ChartTitle(ChartKind kind); // てん, タイム（びょう）

// How a chart is laid out, in days across and values up. Every day has its
// place; the days labelled stand under their points.
struct ChartScale {
    QDate firstDay, lastDay;       // the days at the left and right ends
    std::vector<QDate> labelDays;  // the days with a label and a line, first to last
    int top = 0;                   // the highest value; lines at its quarters
    double low = 0, high = 0;      // the values at the bottom and top edges
};
ChartScale ScaleFor(const std::vector<DayPoint>& points, ChartKind kind, const QDate& today);

// The row of the sheet graded last (of the drills the rows show), or -1 without one.
int LatestRow(const std::vector<SummaryRow>& rows, const std::vector<SheetRecord>& sheets);

// The texts of the table, as a sixth grader reads them.
QStringList SummaryHeadings();
QStringList SummaryCells(const SummaryRow& row, const QDate& today);
QString LevelText(int level);
QString DayText(const QDate& day, const QDate& today);
// The heading of a pupil's records: たろうさんの きろく, （なまえなし）の きろく.
QString RecordsHeading(const RecordsViewInput& input);
// The chart's caption: 「分数のたし算」 レベル２
QString ChartCaption(const SummaryRow& row);
// The words above the charts: the caption, and what they show (or that the
// drill at that level has not been practised yet).
QString ChartHeading(const SummaryRow& row, bool practised);
// The note below the table.
enum class RecordsNote { Reading, NoneYet, ThisMachineOnly };
QString RecordsNoteText(RecordsNote note);

} // namespace sansu
