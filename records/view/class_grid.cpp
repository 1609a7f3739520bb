#include "records/view/class_grid.h"

#include "records/pupil_name.h"
#include "records/view/records_summary.h"

#include <QCollator>
#include <algorithm>
#include <unordered_map>

namespace sansu {
namespace {

// Whether a best of `score` of `most` is better than one of `bestScore` of
// `bestMost`: the greater share (cross-multiplied, so that no share is
// rounded), then the greater score.
bool Better(int score, int most, int bestScore, int bestMost)
{
    const qint64 left = qint64(score) * std::max(bestMost, 1);
    const qint64 right = qint64(bestScore) * std::max(most, 1);
    if (left != right)
        return left > right;
    return score > bestScore;
}

} // namespace

std::vector<GridRow> ClassGrid(const ClassSummary& summary, const std::vector<DrillInfo>& drills)
{
    std::unordered_map<QString, std::size_t> column;
    for (std::size_t i = 0; i < drills.size(); ++i)
        column.emplace(drills[i].form, i);
    std::vector<GridRow> rows;
    std::unordered_map<QString, std::size_t> rowOf;
    for (const ClassSummaryPupil& p : summary.pupils) {
        rowOf.emplace(p.pupilKey, rows.size());
        GridRow row{p.pupilKey, PupilShown(p.pupilName), std::vector<GridCell>(drills.size()), 0, {}, p.days};
        if (!p.days.empty())
            row.lastDay = *std::max_element(p.days.begin(), p.days.end());
        rows.push_back(std::move(row));
    }
    for (const ClassSummaryCell& c : summary.cells) {
        const auto r = rowOf.find(c.pupilKey);
        const auto d = column.find(c.form);
        if (r == rowOf.end() || d == column.end() || c.sheets <= 0)
            continue;
        GridRow& row = rows[r->second];
        GridCell& cell = row.cells[d->second];
        if (cell.sheets == 0 || Better(c.bestScore, c.bestMost, cell.bestScore, cell.bestMost)) {
            cell.bestScore = c.bestScore;
            cell.bestMost = c.bestMost;
        }
        cell.sheets += c.sheets;
        row.sheets += c.sheets;
    }
    for (GridRow& row : rows)
        for (GridCell& cell : row.cells)
            cell.band = BandOf(cell.bestScore, cell.bestMost, cell.sheets);
    SortGrid(rows, GridOrder::Name);
    return rows;
}

void SortGrid(std::vector<GridRow>& rows, GridOrder order)
{
    QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
    collator.setNumericMode(true);
    auto byName = [&](const GridRow& a, const GridRow& b) {
        const int c = collator.compare(a.pupilShown, b.pupilShown);
        return c != 0 ? c < 0 : a.pupilKey < b.pupilKey;
    };
    std::stable_sort(rows.begin(), rows.end(), byName);
    if (order == GridOrder::LastDay)
        std::stable_sort(rows.begin(), rows.end(), [](const GridRow& a, const GridRow& b) {
            // A null day is before every other: never practised goes last.
            return a.lastDay > b.lastDay;
        });
    else if (order == GridOrder::Sheets)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const GridRow& a, const GridRow& b) { return a.sheets > b.sheets; });
}

QString GridCellText(const GridCell& cell)
{
    if (cell.sheets == 0)
        return BandMark(ScoreBand::None);
    QString score = ScoreText(cell.bestScore, cell.bestMost);
    score.remove(QStringLiteral("てん"));
    return QStringLiteral("%1%2\n%3まい").arg(BandMark(cell.band), score).arg(cell.sheets);
}

QString GridCellSpoken(const QString& drillTitle, const GridCell& cell)
{
    if (cell.sheets == 0)
        return QStringLiteral("「%1」 まだ").arg(drillTitle);
    return QStringLiteral("「%1」 %2 %3 %4まい")
        .arg(drillTitle, BandLegend(cell.band), ScoreText(cell.bestScore, cell.bestMost))
        .arg(cell.sheets);
}

} // namespace sansu
