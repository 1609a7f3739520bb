#include "records/view/teacher_grid.h"

#include "records/pupil_name.h"
#include "records/score_band.h"

#include <QCollator>
#include <QSet>
#include <algorithm>
#include <utility>

namespace sansu {

std::vector<GridRow> ClassGrid(const ClassSummary& summary, const std::vector<DrillInfo>& drills,
                               const std::vector<ClassSummaryPupil>& roster)
{
    // The report's rows are in the order of the summary's pupils.
    std::vector<ClassGridRow> report = ClassGridRows(summary, drills);
    std::vector<GridRow> rows;
    rows.reserve(report.size());
    for (std::size_t i = 0; i < report.size() && i < summary.pupils.size(); ++i) {
        const ClassSummaryPupil& p = summary.pupils[i];
        ClassGridRow& r = report[i];
        rows.push_back({p.pupilKey, r.pupilShown, std::move(r.cells), r.sheets, r.lastDay.value_or(QDate()), p.days});
    }
    QSet<QString> shown;
    for (const GridRow& r : rows)
        shown.insert(r.pupilKey);
    for (const ClassSummaryPupil& p : roster)
        if (!shown.contains(p.pupilKey))
            rows.push_back({p.pupilKey, PupilShown(p.pupilName), std::vector<ClassGridCell>(drills.size()), 0, {}, {}});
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

QString GridCellText(const ClassGridCell& cell)
{
    if (cell.sheets == 0)
        return BandMark(ScoreBand::None);
    // The report's texts without their blank and てん, for a narrow column.
    QString score = CellScoreText(cell);
    score.remove(u' ').remove(QStringLiteral("てん"));
    return score + u'\n' + CellSheetsText(cell);
}

QString GridCellSpoken(const QString& drillTitle, const ClassGridCell& cell)
{
    if (cell.sheets == 0)
        return QStringLiteral("「%1」 %2").arg(drillTitle, BandLegend(ScoreBand::None));
    return QStringLiteral("「%1」 %2 %3 %4")
        .arg(drillTitle, BandLegend(cell.band()), CellScoreText(cell), CellSheetsText(cell));
}

QString ColumnHeading(const QString& title)
{
    // Four characters a line keeps fifteen columns within a classroom
    // screen. The title is cut where its words meet — after 、 and の and
    // ます, at a blank, where katakana begin or end — so that 「分数の計算」
    // reads 「分数の／計算」, not 「分数の計／算」; a word longer than a line
    // is cut where the line is full.
    constexpr int kLine = 4;
    auto katakana = [](QChar c) { return (c >= u'\u30a1' && c <= u'\u30fa') || c == u'\u30fc'; };
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title[i];
        if (c == u' ' || c == u'\u3000') {
            if (!word.isEmpty())
                words << std::exchange(word, QString());
            continue;
        }
        if (!word.isEmpty() && katakana(c) != katakana(word.back()) && word.back() != u'\u30fc')
            words << std::exchange(word, QString());
        word += c;
        const bool wordEnds = c == u'、' || c == u'の' || word.endsWith(QStringLiteral("ます"));
        if (wordEnds)
            words << std::exchange(word, QString());
    }
    if (!word.isEmpty())
        words << word;
    QStringList lines;
    QString line;
    for (QString w : words) {
        if (!line.isEmpty() && line.size() + w.size() > kLine)
            lines << std::exchange(line, QString());
        while (w.size() > kLine) {
            lines << w.left(kLine);
            w = w.mid(kLine);
        }
        line += w;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(u'\n');
}

} // namespace sansu
