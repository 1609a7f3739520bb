// Form15's model (the hundred-square game) on fuzzed draws and typed
// answers, graded by any operation: the score is the number of boxes marked
// right, and after a Start, typing back every answer Grade shows scores full
// marks.
#include "fuzz_input.h"

#include "hundred/hundred_square_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = HundredSquareModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    const auto drawn = static_cast<Operation>(in.choice(4));
    model.start(drawn, in.level(), in);
    // The operation may be changed on screen between Start and Grade.
    const auto graded = static_cast<Operation>(in.choice(4));

    Model::Typed typed{};
    for (auto& row : typed)
        for (auto& box : row)
            box = in.typedUnlessEmpty();
    const Model::Grading g = model.grade(graded, typed).value();
    int right = 0;
    for (const auto& row : g.correct)
        for (const bool box : row)
            right += box ? 1 : 0;
    FUZZ_CHECK(g.score == right);

    for (int r = 0; r < Model::kSize; ++r) {
        for (int c = 0; c < Model::kSize; ++c)
            typed[r][c] = fuzz::TypeBack(model.cellAnswer(r, c));
    }
    FUZZ_CHECK(model.grade(graded, typed).value().score == 100);
    return 0;
}
