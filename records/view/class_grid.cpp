/*
 * Lays a class's summary out as a grid, a row for each pupil and a column for each drill. The
 * first pass makes the rows and notes where each pupilKey stands; the second folds the summary's
 * cells into them, several to one grid cell where they share a pupil and drill.
 */
#include "records/view/class_grid.h"

#include "records/pupil_name.h"
#include "records/sheet_rank.h"
#include "records/view/records_summary.h"

#include <QHash>

namespace sansu {

std::vector<ClassGridRow> ClassGridRows(const ClassSummary& summary, const std::vector<DrillInfo>& drills)
{
    QHash<QString, std::size_t> column;
    for (std::size_t d = 0; d < drills.size(); ++d)
        column.insert(drills[d].form, d);
    QHash<QString, std::size_t> rowOf;
    std::vector<ClassGridRow> rows;
    rows.reserve(summary.pupils.size());
    for (const ClassSummaryPupil& p : summary.pupils) {
        rowOf.insert(p.pupilKey, rows.size());
        ClassGridRow row;
        row.pupilShown = PupilShown(p.pupilName);
        row.cells.resize(drills.size());
        row.daysPractised = static_cast<int>(p.days.size());
        if (!p.days.empty())
            row.lastDay = p.days.back();
        rows.push_back(std::move(row));
    }
    for (const ClassSummaryCell& c : summary.cells) {
        const auto r = rowOf.constFind(c.pupilKey);
        const auto d = column.constFind(c.form);
        // A cell without sheets must not get in: a count of 0 marks a grid cell as still unfilled.
        if (r == rowOf.cend() || d == column.cend() || c.sheets <= 0)
            continue;
        ClassGridRow& row = rows[*r];
        ClassGridCell& cell = row.cells[*d];
        // The first is taken as it stands: ScoredMore does not put 0 of 55 above the initial 0 of
        // 0, and the 55 would be lost. Later, 10 of 12 replaces 5 of 6, the same share of more.
        if (cell.sheets == 0 || ScoredMore(c.bestScore, c.bestMost, cell.bestScore, cell.bestMost)) {
            cell.bestScore = c.bestScore;
            cell.bestMost = c.bestMost;
        }
        cell.sheets += c.sheets;
        row.sheets += c.sheets;
    }
    // Counted last, when each cell's best is settled.
    for (ClassGridRow& row : rows)
        for (const ClassGridCell& cell : row.cells)
            row.drillsAtFull += cell.band() == ScoreBand::Full ? 1 : 0;
    return rows;
}

QString CellScoreText(const ClassGridCell& cell)
{
    const QString mark = BandMark(cell.band());
    return cell.sheets > 0 ? mark + QLatin1Char(' ') + ScoreText(cell.bestScore, cell.bestMost) : mark;
}

QString CellSheetsText(const ClassGridCell& cell)
{
    return cell.sheets > 0 ? QStringLiteral("%1かい").arg(cell.sheets) : QString();
}

} // namespace sansu
