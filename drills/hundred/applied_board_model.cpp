#include "hundred/applied_board_model.h"

#include "hundred/applied_problem.h"
#include "kernel/compare.h"
#include "kernel/format_number.h"
#include "kernel/read_number.h"

namespace sansu {

void AppliedBoardModel::start() { cells_ = {}; }

std::u16string AppliedBoardModel::pose(int row, int column, RandomSource& random)
{
    PosedProblem posed = Pose(AppliedProblemAt(row, column), random);
    cells_[row][column] = NearestSingle(posed.answer);
    return std::move(posed.question);
}

bool AppliedBoardModel::isRight(float expected, std::u16string_view text)
{
    if (text.empty())
        return false;
    if (EqualsSingle(expected, ReadNumber(text)))
        return true;
    // An answer of more than seven digits is shown rounded to seven, and
    // that text does not round back to the same Single; typed back, it is
    // still the answer the pupil was shown.
    const std::string shown = FormatSingle(expected);
    return ReadExact(text) == ReadExact(std::u16string(shown.begin(), shown.end()));
}

AppliedBoardModel::Grading AppliedBoardModel::grade(const Board<std::u16string>& texts) const
{
    Grading g;
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r < kSize; ++r) {
            g.correct[r][c] = isRight(cells_[r][c], texts[r][c]);
            if (g.correct[r][c])
                ++g.score;
        }
    }
    return g;
}

} // namespace sansu
