#include "number/common_denominators_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "number/fraction_draws.h"
#include "number/lowest_terms.h"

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
    const std::int32_t g = Gcd(Gcd(first, second), denominator); // at least 1, since the denominator is
    return {.first = static_cast<float>(first / g),
            .second = static_cast<float>(second / g),
            .denominator = static_cast<float>(denominator / g)};
}

void CommonDenominatorsModel::start(int level, RandomSource& random)
{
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

CommonDenominatorsModel::Grading CommonDenominatorsModel::grade(const Answers& typed) const
{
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

} // namespace sansu
