/*
 * Keeps the top score and quickest full-marks time per drill, level and operation. A new sheet
 * goes through beaten before add, or it would be measured against itself.
 */
#include "records/personal_best.h"

#include "records/sheet_rank.h"

namespace sansu {

PersonalBests::PersonalBests(const std::vector<SheetRecord>& sheets)
{
    for (const SheetRecord& s : sheets)
        add(s);
}

QString PersonalBests::rowOf(const SheetRecord& sheet)
{
    // Without the line breaks, form "a1" at level 2 and form "a" at level 12 would share the key
    // "a12".
    return sheet.form + QLatin1Char('\n') + QString::number(sheet.level) + QLatin1Char('\n') + sheet.operation;
}

PersonalBest PersonalBests::beaten(const SheetRecord& sheet) const
{
    PersonalBest news;
    const auto it = bests_.constFind(rowOf(sheet));
    if (it == bests_.constEnd())
        return news;
    news.score = ScoredMore(sheet.score, sheet.most, it->score, it->most);
    if (sheet.fullMarks() && it->fastest && sheet.seconds < *it->fastest)
        news.fasterBy = *it->fastest - sheet.seconds;
    return news;
}

void PersonalBests::add(const SheetRecord& sheet)
{
    const QString row = rowOf(sheet);
    // Asked before bests_[row], which inserts an empty entry and would make the row look known.
    const bool first = !bests_.contains(row);
    Best& best = bests_[row];
    if (first || ScoredMore(sheet.score, sheet.most, best.score, best.most)) {
        best.score = sheet.score;
        best.most = sheet.most;
    }
    if (sheet.fullMarks() && (!best.fastest || sheet.seconds < *best.fastest))
        best.fastest = sheet.seconds;
}

} // namespace sansu
