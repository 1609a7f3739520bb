#pragma once

#include "records/sheet_record.h"

#include <algorithm>
#include <cmath>

namespace sansu {

// How a pupil's sheets of one drill compare with each other (never with
// another pupil's). Most drills count to 100; the board of applied problems
// counts the boxes posed, so a sheet is judged by the share of what it could
// score: 1 of 1 is better than 2 of 6.

// The share in points of 100, rounded: what a chart of scores shows.
inline int SharePoints(int score, int most)
{
    return most > 0 ? static_cast<int>(std::lround(100.0 * score / most)) : 0;
}

// Whether `score` of `most` is more than `otherScore` of `otherMost`: a larger
// share, or the same share of more (6 of 6 after 2 of 2).
inline bool ScoredMore(int score, int most, int otherScore, int otherMost)
{
    const long long mine = static_cast<long long>(score) * std::max(otherMost, 1);
    const long long theirs = static_cast<long long>(otherScore) * std::max(most, 1);
    if ((most > 0) != (otherMost > 0))
        return most > 0 && score > 0;
    return mine != theirs ? mine > theirs : score > otherScore;
}

// A better sheet: it scored more, or the same and was quicker.
inline bool BetterSheet(const SheetRecord& a, const SheetRecord& b)
{
    if (ScoredMore(a.score, a.most, b.score, b.most))
        return true;
    if (ScoredMore(b.score, b.most, a.score, a.most))
        return false;
    return a.seconds < b.seconds;
}

// The row of the records a sheet belongs to: its drill, level and operation.
inline bool SameRow(const SheetRecord& a, const SheetRecord& b)
{
    return a.form == b.form && a.level == b.level && a.operation == b.operation;
}

} // namespace sansu
