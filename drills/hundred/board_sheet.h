#pragma once

#include "sheet/sheet.h"

#include <string>

namespace sansu {

// A board of ten rows of ten answer boxes as a sheet: one problem for each
// box, row by row (the reading order, which is also the order of Tab and of
// grading), named by its place ("3ぎょう 5れつ"), with one answer worth one
// point, in one run of ten to a row. Nothing is drawn on it yet.
Sheet BoardSheet(std::u16string heading = {});

// The boxes of a row, and the rows of the board.
inline constexpr int kBoardSize = 10;

// Where the box at (row, column) stands among the sheet's problems.
constexpr int BoardProblem(int row, int column) { return row * kBoardSize + column; }

} // namespace sansu
