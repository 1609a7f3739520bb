#include "elevator/elevator_sheet.h"

namespace sansu {

std::u16string ElevatorStepTitle(std::u16string_view column, int step)
{
    const std::string n = std::to_string(step + 1);
    return std::u16string(column) + u' ' + std::u16string(n.begin(), n.end()) + u"だんめ";
}

std::vector<Piece> ElevatorStepPieces(int step, const Piece& top, const Piece& sign, const Piece& number)
{
    return {step == 0 ? top : Piece::said(u"うえの こたえ"), sign, number};
}

void MarkElevatorSheet(Sheet& sheet, const std::vector<std::u16string>& typed, const std::vector<bool>& correct,
                       std::int16_t score)
{
    std::size_t k = 0;
    for (std::size_t p = 0; p < sheet.problems.size(); ++p) {
        Problem& problem = sheet.problems[p];
        for (Answer& a : problem.answers) {
            a.typed = k < typed.size() ? typed[k] : std::u16string();
            ++k;
        }
        problem.right = p < correct.size() && correct[p];
    }
    sheet.score = score;
}

} // namespace sansu
