#pragma once

#include "records/class_summary.h"
#include "records/records_view.h"
#include "records/view/class_grid.h"

#include <QDate>
#include <QString>
#include <vector>

namespace sansu {

// The teacher's window's grid of a class over a period: the class report's
// rows (ClassGridRows: a cell per drill in menu order, each the drill's best
// sheet over its levels and operations and its sheets), with whose row it
// is and the days practised, for the window's choices.
struct GridRow {
    QString pupilKey;
    QString pupilShown;
    std::vector<ClassGridCell> cells; // one per drill, in the drills' order
    int sheets = 0;                   // over every drill
    QDate lastDay;                    // the last day practised in the period (null: none)
    std::vector<QDate> days;
};

enum class GridOrder {
    Name,    // なまえ: by the name shown
    LastDay, // the latest practised first; never practised last
    Sheets,  // the most sheets first
};

// The rows, by name: a row for each pupil of the summary, and one with no
// sheet for each pupil of `roster` (the class's pupils of every period) who
// has none in it, so that the teacher sees who has not practised.
std::vector<GridRow> ClassGrid(const ClassSummary& summary, const std::vector<DrillInfo>& drills,
                               const std::vector<ClassSummaryPupil>& roster = {});
// Sorts the rows; rows alike in the order keep the order of their names.
void SortGrid(std::vector<GridRow>& rows, GridOrder order);

// A cell as the grid shows it, narrower than the printed report's: its mark
// and best score on the first line (◎100, △3/6), its sheets on the second
// (2かい); the mark alone for none.
QString GridCellText(const ClassGridCell& cell);
// A cell as a screen reader says it: 「分数のたし算」 ◎ 100てん 2かい.
QString GridCellSpoken(const QString& drillTitle, const ClassGridCell& cell);

// A drill's title broken into short lines, for a narrow column's heading.
QString ColumnHeading(const QString& title);

} // namespace sansu
