#include "number/common_denominators_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "number/fraction_draws.h"
#include "number/lowest_terms.h"

#include <algorithm>

namespace sansu {

CommonDenominatorsModel::Pair CommonDenominatorsModel::OverProduct(float na, float da, float nb, float db)
{
    return {.first = na * db, .second = nb * da, .denominator = da * db};
}

// Both fractions are in lowest terms over the product of the drawn
// denominators, so taking out the greatest factor common to all three
// numbers leaves the least common denominator of the shown fractions.
CommonDenominatorsModel::Pair CommonDenominatorsModel::OverLeastCommonDenominator(const Pair& pair)
{
    const std::int32_t first = RoundToInt32(pair.first);
    const std::int32_t second = RoundToInt32(pair.second);
    const std::int32_t denominator = RoundToInt32(pair.denominator);
    // At least 1 for the drawn fractions, whose denominator is; 0 only when all three are.
    const std::int32_t g = std::max(Gcd(Gcd(first, second), denominator), 1);
    return {.first = static_cast<float>(first / g),
            .second = static_cast<float>(second / g),
            .denominator = static_cast<float>(denominator / g)};
}

void CommonDenominatorsModel::start(int level, RandomSource& random)
{
    started_ = true;
    const FractionDraws draws = FractionDrawsFor(level);
    Values drawnNumerators{};
    Values drawnDenominators{};
    for (float& n : drawnNumerators)
        n = draws.numerator(random);
    for (float& d : drawnDenominators)
        d = draws.denominator(random);

    for (int j = 0; j < kPairs; ++j) {
        const int a = 2 * j;
        const int b = a + 1;
        const Pair pair = OverProduct(drawnNumerators[a], drawnDenominators[a], drawnNumerators[b], drawnDenominators[b]);
        overProduct_[j] = pair;
        const Fraction shownA = LowestTerms(pair.first, pair.denominator);
        const Fraction shownB = LowestTerms(pair.second, pair.denominator);
        numerators_[a] = shownA.numerator;
        denominators_[a] = shownA.denominator;
        numerators_[b] = shownB.numerator;
        denominators_[b] = shownB.denominator;
    }
}

std::optional<CommonDenominatorsModel::Grading> CommonDenominatorsModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int j = 0; j < kPairs; ++j) {
        const int a = 2 * j;
        const int b = a + 1;
        const Pair e = OverLeastCommonDenominator(overProduct_[j]);
        g.expected[j] = e;
        g.correct[j] = EqualsExact(e.first, typed.numerators[a]) && EqualsExact(e.denominator, typed.denominators[a])
            && EqualsExact(e.second, typed.numerators[b]) && EqualsExact(e.denominator, typed.denominators[b]);
        if (g.correct[j])
            g.score = static_cast<std::int16_t>(g.score + points(j));
    }
    return g;
}

const ModelEntry kCommonDenominatorsModel{.form = u"Form5"};

} // namespace sansu
