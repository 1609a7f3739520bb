// Form5's model (common denominators) on fuzzed draws and typed answers: the
// score is the points of the pairs marked right, and after a Start, typing
// back every answer Grade shows scores full marks. Each expected pair keeps
// the values of the shown fractions over the least common multiple of their
// denominators.
#include "fuzz_input.h"

#include "kernel/integer_math.h"
#include "number/common_denominators_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = CommonDenominatorsModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start(in.level(), in);

    Model::Answers typed;
    for (int i = 0; i < Model::kFractions; ++i) {
        typed.numerators[i] = in.typed();
        typed.denominators[i] = in.typed();
    }
    const Model::Grading g = model.grade(typed).value();
    const int points = fuzz::PointsOfRight(g.correct, [](int j) { return Model::points(j); });
    FUZZ_CHECK(g.score == points);

    for (int j = 0; j < Model::kPairs; ++j) {
        const Model::Pair& e = g.expected[j];
        typed.numerators[2 * j] = fuzz::TypeBack(e.first);
        typed.numerators[2 * j + 1] = fuzz::TypeBack(e.second);
        typed.denominators[2 * j] = typed.denominators[2 * j + 1] = fuzz::TypeBack(e.denominator);
    }
    FUZZ_CHECK(model.grade(typed).value().score == 100);

    for (int j = 0; j < Model::kPairs; ++j) {
        const Model::Pair& e = g.expected[j];
        const std::int64_t na = RoundToInt32(model.numerators()[2 * j]);
        const std::int64_t da = RoundToInt32(model.denominators()[2 * j]);
        const std::int64_t nb = RoundToInt32(model.numerators()[2 * j + 1]);
        const std::int64_t db = RoundToInt32(model.denominators()[2 * j + 1]);
        const std::int64_t lcm = da / Gcd(static_cast<std::int32_t>(da), static_cast<std::int32_t>(db)) * db;
        FUZZ_CHECK(e.denominator == static_cast<float>(lcm));
        FUZZ_CHECK(e.first * static_cast<float>(da) == static_cast<float>(na * lcm));
        FUZZ_CHECK(e.second * static_cast<float>(db) == static_cast<float>(nb * lcm));
    }
    return 0;
}
