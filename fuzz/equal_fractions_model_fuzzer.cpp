// Form4's model (equal fractions and reduction) on fuzzed draws and typed
// answers: the score is the points of the items marked right, and after a
// Start, typing back every answer Grade shows scores full marks, whatever
// stands in the denominator boxes that are not answers. Each answer is worth
// the fraction shown, and a reduction is in lowest terms.
#include "fuzz_input.h"

#include "kernel/integer_math.h"
#include "number/equal_fractions_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = EqualFractionsModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start(in.level(), in);

    Model::Answers typed;
    for (int i = 0; i < Model::kProblems; ++i) {
        typed.numerators[i] = in.typed();
        typed.denominators[i] = in.typed();
    }
    const Model::Grading g = model.grade(typed).value();
    const int points = fuzz::PointsOfRight(g.correct, [](int i) { return Model::points(i); });
    FUZZ_CHECK(g.score == points);

    for (int i = 0; i < Model::kProblems; ++i) {
        typed.numerators[i] = fuzz::TypeBack(g.numerators[i]);
        if (Model::isReduction(i))
            typed.denominators[i] = fuzz::TypeBack(g.denominators[i]);
    }
    FUZZ_CHECK(model.grade(typed).value().score == 100);

    for (int i = 0; i < Model::kProblems; ++i) {
        const std::int64_t n = RoundToInt32(model.numerators()[i]);
        const std::int64_t d = RoundToInt32(model.denominators()[i]);
        const std::int32_t an = RoundToInt32(g.numerators[i]);
        const std::int32_t ad = Model::isReduction(i) ? RoundToInt32(g.denominators[i])
                                                      : RoundToInt32(model.givenDenominators()[i]);
        FUZZ_CHECK(n > 0 && ad > 0 && an * d == n * ad);
        if (Model::isReduction(i))
            FUZZ_CHECK(Gcd(an, ad) == 1);
    }
    return 0;
}
