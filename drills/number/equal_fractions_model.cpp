#include "number/equal_fractions_model.h"

#include "kernel/compare.h"
#include "number/fraction_draws.h"
#include "number/lowest_terms.h"

#include <algorithm>

namespace sansu {
namespace {

constexpr Draw kFactor{4, 2}; // m: 2..5 at every level
constexpr Draw kPart{3, 1};   // k: 1..3 at every level

// The reductions' base c and whole w; the fraction is (w - k) c over w c.
struct ReductionDraws {
    Draw base;
    Draw whole;
};

ReductionDraws ReductionDrawsFor(int level)
{
    constexpr ReductionDraws kLevels[3] = {
        {.base = {9, 2}, .whole = {5, 4}},
        {.base = {29, 11}, .whole = {6, 4}},
        {.base = {199, 41}, .whole = {9, 4}},
    };
    return kLevels[std::clamp(level, 1, 3) - 1];
}

} // namespace

void EqualFractionsModel::start(int level, RandomSource& random)
{
    started_ = true;
    const FractionDraws fractions = FractionDrawsFor(level);
    for (int i = 0; i < kEqualFractions; ++i)
        numerators_[i] = fractions.numerator(random);
    for (int i = 0; i < kEqualFractions; ++i)
        denominators_[i] = fractions.denominator(random);
    for (int i = 0; i < kEqualFractions; ++i) {
        const float m = kFactor(random);
        if (i < 2) {
            // Enlarging: the equal fraction has m times the denominator.
            given_[i] = m * denominators_[i];
            missing_[i] = m * numerators_[i];
        } else {
            // Shrinking: the shown fraction is the enlarged one.
            given_[i] = denominators_[i];
            missing_[i] = numerators_[i];
            numerators_[i] *= m;
            denominators_[i] *= m;
        }
    }

    const ReductionDraws reductions = ReductionDrawsFor(level);
    std::array<float, kProblems> base{};
    for (int i = kEqualFractions; i < kProblems; ++i)
        base[i] = reductions.base(random);
    for (int i = kEqualFractions; i < kProblems; ++i) {
        const float w = reductions.whole(random);
        const float k = kPart(random);
        denominators_[i] = w * base[i];
        numerators_[i] = (w - k) * base[i];
    }
}

std::optional<EqualFractionsModel::Grading> EqualFractionsModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int i = 0; i < kProblems; ++i) {
        if (isReduction(i)) {
            const Fraction reduced = LowestTerms(numerators_[i], denominators_[i]);
            g.numerators[i] = reduced.numerator;
            g.denominators[i] = reduced.denominator;
            g.correct[i] = EqualsExact(reduced.numerator, typed.numerators[i])
                && EqualsExact(reduced.denominator, typed.denominators[i]);
        } else {
            g.numerators[i] = missing_[i];
            g.correct[i] = EqualsExact(missing_[i], typed.numerators[i]);
        }
        if (g.correct[i])
            g.score = static_cast<std::int16_t>(g.score + points(i));
    }
    return g;
}

const ModelEntry kEqualFractionsModel{.form = u"Form4"};

} // namespace sansu
