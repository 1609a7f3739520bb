#include "hundred/applied_board_model.h"

#include "hundred/applied_problem.h"
#include "kernel/read_number.h"
#include "kernel/shown_answer.h"
#include "sheet/shown_text.h"

#include <memory>

namespace sansu {
namespace {

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<AppliedBoardModel>(); }

} // namespace

const ModelEntry kAppliedBoardModel{.form = u"Form16", .levels = false, .make = makeModel};

// Nothing is asked until a box is posed, so nothing can be scored.
Sheet AppliedBoardModel::blankSheet()
{
    Sheet sheet = BoardSheet();
    for (Problem& p : sheet.problems)
        p.posed = false;
    sheet.most = 0;
    return sheet;
}

void AppliedBoardModel::start()
{
    cells_ = {};
    started_ = true;
    questions_ = {};
    // The board's problems are kept from sheet to sheet, every one unposed again.
    for (Problem& p : sheet_.problems) {
        p.posed = false;
        p.pieces.clear();
        p.answers[0] = {};
        p.right.reset();
    }
    sheet_.most = 0;
    sheet_.score.reset();
    sheet_.started = true;
}

// Nothing is drawn at Start: the board has no level, and its boxes draw as they are posed.
void AppliedBoardModel::start(const Choice& choice, RandomSource&)
{
    start();
    sheet_.choice = choice;
}

std::u16string AppliedBoardModel::pose(int row, int column, RandomSource& random)
{
    PosedProblem posed = Pose(AppliedProblemAt(row, column), random);
    cells_[row][column] = NearestSingle(posed.answer);
    started_ = true; // a posed problem can be graded
    questions_[row][column] = posed.question;

    Problem& p = sheet_.problems[static_cast<std::size_t>(BoardProblem(row, column))];
    p.posed = true;
    p.pieces = std::move(posed.pieces);
    p.answers[0].expected = ShownSingle(cells_[row][column]);
    p.right.reset(); // the verdict was on the question asked before
    sheet_.started = true;
    sheet_.most = static_cast<std::int16_t>(posedCount());
    return std::move(posed.question);
}

bool AppliedBoardModel::poseNext(RandomSource& random)
{
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (!isPosed(r, c)) {
                pose(r, c, random);
                return true;
            }
        }
    }
    return false;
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

bool AppliedBoardModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    Board<std::u16string> texts;
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            if (const auto i = static_cast<std::size_t>(BoardProblem(r, c)); i < typed.size())
                texts[r][c] = typed[i];
    const std::optional<Grading> g = grade(texts);
    if (!g)
        return false;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            Problem& p = sheet_.problems[static_cast<std::size_t>(BoardProblem(r, c))];
            p.answers[0].typed = texts[r][c];
            if (g->graded[r][c])
                p.right = g->correct[r][c];
        }
    }
    sheet_.score = g->score;
    return true;
}

} // namespace sansu
