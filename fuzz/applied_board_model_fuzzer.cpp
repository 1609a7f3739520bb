// Form16's model (the board of a hundred word problems) on fuzzed clicks,
// draws and typed texts: every click poses a question without dividing by
// zero, the score is the number of boxes marked right, and the text Grade
// writes in red into each box is right for it, so typing back every one
// scores a point for every box posed (a box never posed is not graded).
#include "fuzz_input.h"

#include "hundred/applied_board_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = AppliedBoardModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start();
    for (int clicks = in.byte() % 32; clicks > 0; --clicks) {
        const int row = in.choice(Model::kSize);
        const int column = in.choice(Model::kSize);
        FUZZ_CHECK(!model.pose(row, column, in).empty());
    }

    Model::Board<std::u16string> texts;
    for (auto& row : texts)
        for (auto& box : row)
            box = in.text();
    const Model::Grading g = model.grade(texts).value();
    int right = 0;
    for (const auto& row : g.correct)
        for (const bool box : row)
            right += box ? 1 : 0;
    FUZZ_CHECK(g.score == right);

    for (int r = 0; r < Model::kSize; ++r)
        for (int c = 0; c < Model::kSize; ++c)
            texts[r][c] = fuzz::Widen(FormatSingle(model.cellAnswer(r, c)));
    FUZZ_CHECK(model.grade(texts).value().score == model.posedCount());
    return 0;
}
