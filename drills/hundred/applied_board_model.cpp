#include "hundred/applied_board_model.h"

#include "hundred/applied_problem.h"
#include "kernel/read_number.h"
#include "kernel/shown_answer.h"

namespace sansu {

void AppliedBoardModel::start()
{
    cells_ = {};
    started_ = true;
    questions_ = {};
}

std::u16string AppliedBoardModel::pose(int row, int column, RandomSource& random)
{
    PosedProblem posed = Pose(AppliedProblemAt(row, column), random);
    cells_[row][column] = NearestSingle(posed.answer);
    started_ = true; // a posed problem can be graded
    questions_[row][column] = posed.question;
    return std::move(posed.question);
}

int AppliedBoardModel::posedCount() const
{
    int posed = 0;
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            posed += isPosed(r, c) ? 1 : 0;
    return posed;
}

bool AppliedBoardModel::isRight(float expected, std::u16string_view text)
{
    // An answer of more than seven digits is shown rounded to seven; typed
    // back, it is still the answer the pupil was shown.
    return !text.empty() && EqualsSingleOrShown(expected, ReadNumber(text));
}

std::optional<AppliedBoardModel::Grading> AppliedBoardModel::grade(const Board<std::u16string>& texts) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r < kSize; ++r) {
            g.graded[r][c] = isPosed(r, c);
            g.correct[r][c] = g.graded[r][c] && isRight(cells_[r][c], texts[r][c]);
            if (g.correct[r][c])
                ++g.score;
        }
    }
    return g;
}

const ModelEntry kAppliedBoardModel{.form = u"Form16", .levels = false};

} // namespace sansu
