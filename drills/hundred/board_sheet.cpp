/*
 * Fills the sheet row by row, so that a problem's index agrees with BoardProblem: row 2, column 4
 * lands at index 24, and its title counts from one, giving 3 and 5.
 */
#include "hundred/board_sheet.h"

#include "sheet/shown_text.h"

namespace sansu {

Sheet BoardSheet(std::u16string heading)
{
    Sheet sheet;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            sheet.problems.push_back({.title = ShownInteger(r + 1) + u"ぎょう " + ShownInteger(c + 1) + u"れつ",
                                      .answers = {{}},
                                      .points = 1});
    sheet.sections.push_back(
        {.heading = std::move(heading), .problems = kBoardSize * kBoardSize, .columns = kBoardSize});
    return sheet;
}

} // namespace sansu
