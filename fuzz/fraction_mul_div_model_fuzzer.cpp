// The model of Form9 and Form10 (fraction multiplication and division) on
// fuzzed draws and typed answers: the score is the points of the problems
// marked right, and after a Start, typing back every answer Grade shows
// (an empty box where nothing is shown) scores full marks.
#include "fuzz_input.h"

#include "fraction/fraction_mul_div_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = FractionMulDivModel;
    fuzz::FuzzInput in(data, size);
    Model model(in.flag() ? MulDivOperation::Divide : MulDivOperation::Multiply);
    model.start(in.level(), in);

    Model::Answers typed;
    for (double& cell : typed.cells)
        cell = in.typed();
    for (double& whole : typed.wholes)
        whole = in.typed();
    const Model::Grading g = model.grade(typed).value();
    const int points = fuzz::PointsOfRight(g.correct, [](int p) { return Model::kPoints[p]; });
    FUZZ_CHECK(g.score == points);

    for (int p = 0; p < Model::kProblems; ++p) {
        const MixedNumber& e = g.expected[p];
        FUZZ_CHECK(e.hasFraction() ? e.numerator < e.denominator : e.denominator == 0);
        // A box with nothing shown above it is left empty, which reads 0.
        typed.cells[2 * p] = fuzz::TypeBack(static_cast<float>(e.numerator));
        typed.cells[2 * p + 1] = fuzz::TypeBack(static_cast<float>(e.denominator));
        typed.wholes[p] = fuzz::TypeBack(static_cast<float>(e.whole));
    }
    FUZZ_CHECK(model.grade(typed).value().score == 100);
    return 0;
}
