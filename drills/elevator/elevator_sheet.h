#pragma once

#include "sheet/sheet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

// What the sheets of the two elevator drills share. Each step of a column is
// one problem with one box: the number above it, the step's sign and the
// step's number, read as "42 ひく 7", or "うえの こたえ ひく 7" below the
// first step, whose number above is the answer of the step before.

// The instruction above the columns, as the window shows it before a Start,
// with its reading in ruby marks.
inline constexpr std::u16string_view kElevatorInstruction = u"上《うえ》から下《した》に計算《けいさん》を を しよう。";

// The title of step s (from 0) of a column called `column`: "ひだり 1だんめ".
std::u16string ElevatorStepTitle(std::u16string_view column, int step);

// The pieces of step s: `top` (the column's top number) for the first step,
// then `sign` and `number`.
std::vector<Piece> ElevatorStepPieces(int step, const Piece& top, const Piece& sign, const Piece& number);

} // namespace sansu
