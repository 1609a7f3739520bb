// Form7's and Form8's models (sums and differences of two fractions) on
// fuzzed draws and typed answers: the score is the points of the problems
// marked right, and after a Start, typing back every answer Grade shows
// scores full marks. Every term is its tenths over its denominator, and each
// answer is the result as a whole number and a proper fraction in lowest
// terms (a difference is never 0 or negative).
#include "fuzz_input.h"

#include "fraction/fraction_addition_model.h"
#include "fraction/fraction_subtraction_model.h"
#include "kernel/integer_math.h"

namespace {

void check(const sansu::FractionPairsModel& model, sansu::fuzz::FuzzInput& in)
{
    using namespace sansu;
    using Model = FractionPairsModel;
    Model::Answers typed;
    for (double& cell : typed.cells)
        cell = in.typed();
    for (double& whole : typed.wholes)
        whole = in.typed();
    const Model::Grading g = model.grade(typed).value();
    const int points = fuzz::PointsOfRight(g.correct, [](int) { return Model::kPoints; });
    FUZZ_CHECK(g.score == points);

    for (std::size_t k = 0; k < Model::kProblems; ++k) {
        const MixedNumber& m = g.expected[k];
        typed.cells[2 * k] = fuzz::TypeBack(static_cast<float>(m.numerator));
        typed.cells[2 * k + 1] = fuzz::TypeBack(static_cast<float>(m.denominator));
        typed.wholes[k] = fuzz::TypeBack(static_cast<float>(m.whole));
    }
    FUZZ_CHECK(model.grade(typed).value().score == 100);

    for (std::size_t i = 0; i < Model::kTerms; ++i)
        FUZZ_CHECK(model.denominators()[i] > 0 && model.numerators()[i] * 10 == model.tenths()[i] * model.denominators()[i]);
    for (int k = 0; k < Model::kProblems; ++k) {
        const MixedNumber& m = g.expected[static_cast<std::size_t>(k)];
        const std::int32_t result = model.resultTenths(k);
        FUZZ_CHECK(result > 0);
        if (m.hasFraction())
            FUZZ_CHECK(m.numerator < m.denominator && Gcd(m.numerator, m.denominator) == 1
                       && (m.whole * m.denominator + m.numerator) * 10 == result * m.denominator);
        else
            FUZZ_CHECK(m.denominator == 0 && m.whole * 10 == result);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    fuzz::FuzzInput in(data, size);
    if (in.flag()) {
        FractionSubtractionModel model;
        model.start(in.level(), in);
        check(model, in);
    } else {
        FractionAdditionModel model;
        model.start(in.level(), in);
        check(model, in);
    }
    return 0;
}
