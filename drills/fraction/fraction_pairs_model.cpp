/*
 * Derives the shown numerators from tenths and grades typed answers against the reduced mixed
 * number. Tenths come first, then denominators, then markDrawn, which lets grade return a value.
 * Terms 2k and 2k + 1 feed problem k throughout.
 */
#include "fraction/fraction_pairs_model.h"

#include "kernel/compare.h"

namespace sansu {

// The term's tenths must already be set, as a later setTenths doesn't update the numerator. For 7
// tenths and denominator 30: 7 x 3 = 21.
void FractionPairsModel::setDenominator(int term, std::int32_t denominator)
{
    const auto i = static_cast<std::size_t>(term);
    denominators_[i] = denominator;
    numerators_[i] = tenths_[i] * (denominator / 10); // D is in tens: exact
}

std::int32_t FractionPairsModel::resultTenths(int problem) const
{
    const auto x = static_cast<std::size_t>(2 * problem);
    return operation_ == Operation::Add ? tenths_[x] + tenths_[x + 1] : tenths_[x] - tenths_[x + 1];
}

std::optional<FractionPairsModel::Grading> FractionPairsModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int k = 0; k < kProblems; ++k) {
        const auto p = static_cast<std::size_t>(k);
        const MixedNumber m = SplitMixed(resultTenths(k), 10);
        g.expected[p] = m;
        g.correct[p] = EqualsExact(static_cast<float>(m.numerator), typed.cells[2 * p])
            && EqualsExact(static_cast<float>(m.whole), typed.wholes[p])
            && EqualsExact(static_cast<float>(m.denominator), typed.cells[2 * p + 1]);
        if (g.correct[p])
            g.score = static_cast<std::int16_t>(g.score + kPoints);
    }
    return g;
}

} // namespace sansu
