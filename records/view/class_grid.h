#pragma once

// What the class report shows of each pupil, worked out from a class's
// summary: plain values, no drawing.
#include "records/class_summary.h"
#include "records/records_view.h"
#include "records/score_band.h"

#include <QDate>
#include <optional>
#include <vector>

namespace sansu {

// A pupil at one drill over the period: the best sheet of all its levels and
// operations (the greatest share of what it could score, see ScoredMore) and
// the sheets of them all.
struct ClassGridCell {
    int sheets = 0;
    int bestScore = 0;
    int bestMost = 0;
    ScoreBand band() const { return BandOf(bestScore, bestMost, sheets); }
};

// One pupil's row: a cell for every drill in menu order, and the line below the grid.
struct ClassGridRow {
    QString pupilShown;
    std::vector<ClassGridCell> cells;
    int sheets = 0;
    int daysPractised = 0;
    std::optional<QDate> lastDay;
    int drillsAtFull = 0; // drills whose best sheet scored all it could
};

// The rows in the order of the summary's pupils. A cell of a drill that is
// not in `drills` (a drill of a later program) is left out.
std::vector<ClassGridRow> ClassGridRows(const ClassSummary& summary, const std::vector<DrillInfo>& drills);

// A cell's texts: the band's mark with the best score as the records window
// shows it ("◎ 100てん", "○ 5/6"), and the sheets ("12かい"); a drill not
// practised shows the mark alone and no count.
QString CellScoreText(const ClassGridCell& cell);
QString CellSheetsText(const ClassGridCell& cell);

} // namespace sansu
