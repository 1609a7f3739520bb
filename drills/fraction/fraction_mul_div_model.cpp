#include "fraction/fraction_mul_div_model.h"

#include "fraction/tenths_draws.h"
#include "kernel/compare.h"
#include "kernel/random_source.h"

namespace sansu {
namespace {

constexpr int kWholeRange = 9;

bool matches(std::int32_t expected, double typed) { return EqualsExact(static_cast<float>(expected), typed); }

} // namespace

void FractionMulDivModel::start(int level, RandomSource& random)
{
    started_ = true;
    for (std::int32_t& t : tenths_)
        t = RandomInt(random, TenthsRange(level)) + 1;
    for (int i = 0; i < kFractions; ++i) {
        denominators_[i] = (RandomInt(random, DenominatorRange(level)) + 1) * 10;
        numerators_[i] = tenths_[i] * denominators_[i] / 10;
    }
    for (std::int32_t& w : wholes_)
        w = RandomInt(random, kWholeRange) + 1;
}

std::int32_t FractionMulDivModel::mixedWhole(int problem) const
{
    return isMixed(problem) ? wholes_[problem == 2 ? 0 : 1] : 0;
}

std::int32_t FractionMulDivModel::hundredths(int problem) const
{
    const int x = 2 * problem;
    return (10 * mixedWhole(problem) + tenths_[x]) * tenths_[x + 1];
}

std::int32_t FractionMulDivModel::shownNumerator(int i) const
{
    return isShownUpsideDown(i) ? denominators_[i] : numerators_[i];
}

std::int32_t FractionMulDivModel::shownDenominator(int i) const
{
    return isShownUpsideDown(i) ? numerators_[i] : denominators_[i];
}

std::optional<FractionMulDivModel::Grading> FractionMulDivModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int p = 0; p < kProblems; ++p) {
        const int x = 2 * p;
        const MixedNumber e = SplitMixed(hundredths(p), 100);
        g.expected[p] = e;
        // A whole-number result is answered by its whole part alone: its
        // fraction boxes are left empty or hold 0, both read as 0.
        bool right = matches(e.numerator, typed.cells[x]) && matches(e.denominator, typed.cells[x + 1]);
        if (isMixed(p))
            right = right && matches(e.whole, typed.wholes[p]);
        g.correct[p] = right;
        if (right)
            g.score = static_cast<std::int16_t>(g.score + kPoints[p]);
    }
    return g;
}

const ModelEntry kFractionMultiplicationModel{.form = u"Form9"};

const ModelEntry kFractionDivisionModel{.form = u"Form10"};

} // namespace sansu
