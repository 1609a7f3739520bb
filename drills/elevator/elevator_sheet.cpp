/*
 * Builds the title and the pieces of one elevator step, which callers count from 0 and titles
 * count from 1.
 */
#include "elevator/elevator_sheet.h"

namespace sansu {

std::u16string ElevatorStepTitle(std::u16string_view column, int step)
{
    // Decimal digits are plain ASCII, so each char can be widened to UTF-16 on its own.
    const std::string n = std::to_string(step + 1);
    return std::u16string(column) + u' ' + std::u16string(n.begin(), n.end()) + u"だんめ";
}

std::vector<Piece> ElevatorStepPieces(int step, const Piece& top, const Piece& sign, const Piece& number)
{
    return {step == 0 ? top : Piece::said(u"うえの こたえ"), sign, number};
}

} // namespace sansu
