#pragma once

#include "sheet/sheet_model.h"

#include <string>
#include <vector>

namespace sansu {

// What every model must keep, in terms of its sheet alone; the fuzzers and
// the tests of every drill check them the same way.

// The expected answer of every box in reading order: what a pupil types to
// copy what Grade shows.
std::vector<std::u16string> ExpectedTyped(const Sheet& sheet);

// The points of the problems graded right.
int PointsOfRight(const Sheet& sheet);

// Answers a started sheet with its own expected answers, as a pupil copying
// the answer key would: every problem that can be posed is posed, graded,
// and a drill that asks one question at a time goes on to the next until it
// is done. Returns the last score (or nothing, when grading refused).
// Each Grade is made with the choice the sheet was drawn with.
std::optional<std::int16_t> AnswerWithExpected(SheetModel& model, RandomSource& random);

} // namespace sansu
