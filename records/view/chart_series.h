#pragma once

// What the charts of a drill at one level (and operation) show, worked out
// from a pupil's sheets: plain values, no widgets.
#include "records/sheet_record.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace sansu {

// A row of the records: a drill at one level (0 for a drill without
// levels), with one operation (empty for a drill without a choice of one).
// The sheets of two operations are never mixed.
struct RowKey {
    QString form;
    int level = 0;
    QString operation;
    bool holds(const SheetRecord& s) const { return s.level == level && s.form == form && s.operation == operation; }
    friend bool operator==(const RowKey&, const RowKey&) = default;
};

// One point of a chart: a day and the sheet it shows of that day.
struct DayPoint {
    QDate day;
    int score = 0;
    int most = 0;
    int seconds = 0;
};
// The score chart's points: each day's best sheet of the row (the largest
// share of what it could score; of those, the quickest).
std::vector<DayPoint> DaySeries(const std::vector<SheetRecord>& sheets, const RowKey& row);
// The time chart's points: each day's quickest sheet with full marks (a
// sheet left blank and graded at once is quick, not good).
std::vector<DayPoint> FullMarkSeries(const std::vector<SheetRecord>& sheets, const RowKey& row);

enum class ChartKind { Score, Time };
// What a point shows: its score as points of 100 (the share of what it
// could score), or its time on the stopwatch.
int ChartValue(const DayPoint& point, ChartKind kind);
QString ChartTitle(ChartKind kind);
// The words on a chart without points (the time chart of a row without full marks).
QString ChartEmptyText(ChartKind kind);

// Days practised more than this apart (a holiday) are not joined by the
// line: the chart shows the gap as one.
inline constexpr int kJoinedDays = 7;
inline bool Joined(const DayPoint& a, const DayPoint& b) { return a.day.daysTo(b.day) <= kJoinedDays; }

// How a chart is laid out, in days across and values up. Every day has its
// place; the days labelled stand under their points.
struct ChartScale {
    QDate firstDay, lastDay;       // the days at the left and right ends
    std::vector<QDate> labelDays;  // the days with a label and a line, first to last
    int top = 0;                   // the highest value; lines at its quarters
    double low = 0, high = 0;      // the values at the bottom and top edges
};
// `days`, when given, are the first and last day the chart must show (the
// charts of one report share them); else the points' own.
ChartScale ScaleFor(const std::vector<DayPoint>& points, ChartKind kind, const QDate& today,
                    const std::optional<std::pair<QDate, QDate>>& days = std::nullopt);

} // namespace sansu
