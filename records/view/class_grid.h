#pragma once

#include "records/class_summary.h"
#include "records/records_view.h"
#include "records/score_band.h"

#include <QDate>
#include <QString>
#include <vector>

namespace sansu {

// The teacher's grid of a class over a period, worked out from the class's
// summary: a row per pupil, a column per drill in menu order. A cell holds
// the drill's best sheet over its levels and operations (the greatest share
// of what it could score, of two alike the one that scored more: the records
// window's rule) and the number of the drill's sheets.
struct GridCell {
    int sheets = 0;
    int bestScore = 0;
    int bestMost = 0;
    ScoreBand band = ScoreBand::None;
};

struct GridRow {
    QString pupilKey;
    QString pupilShown;
    std::vector<GridCell> cells; // one per drill, in the drills' order
    int sheets = 0;              // over every drill
    QDate lastDay;               // the last day practised in the period (null: none)
    std::vector<QDate> days;
};

enum class GridOrder {
    Name,      // なまえ: by the name shown
    LastDay,   // the latest practised first; never practised last
    Sheets,    // the most sheets first
};

std::vector<GridRow> ClassGrid(const ClassSummary& summary, const std::vector<DrillInfo>& drills);
// Sorts the rows; rows alike in the order keep the order of their names.
void SortGrid(std::vector<GridRow>& rows, GridOrder order);

// A cell as the grid shows it: its mark and best score on the first line
// (◎ 90, △ 3/6), its sheets on the second (2まい); "－" alone for none.
QString GridCellText(const GridCell& cell);
// A cell as a screen reader says it: 「分数のたし算」 ◎ 90てん 2まい.
QString GridCellSpoken(const QString& drillTitle, const GridCell& cell);

} // namespace sansu
