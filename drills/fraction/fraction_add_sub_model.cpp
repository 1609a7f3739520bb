#include "fraction/fraction_add_sub_model.h"

#include "fraction/tenths_draws.h"
#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"

#include <utility>

namespace sansu {
namespace {


struct Reduced {
    float numerator = 0.0f;
    float denominator = 0.0f;
};

// A number of tenths in lowest terms. Gcd(r, 10) is never 0, since the loop
// runs at least once with 10 as its divisor.
Reduced reduceTenths(float tenths)
{
    const float g = static_cast<float>(Gcd(RoundToInt32(tenths), 10));
    return {tenths / g, 10.0f / g};
}

} // namespace

void FractionAddSubModel::start(int level, RandomSource& random)
{
    started_ = true;
    for (float& t : tenths_)
        t = static_cast<float>(RandomInt(random, TenthsRange(level)) + 1);
    for (int i = 0; i < kOperands; ++i) {
        denominators_[i] = static_cast<float>((RandomInt(random, DenominatorRange(level)) + 1) * 10);
        numerators_[i] = tenths_[i] * (denominators_[i] / 10.0f); // D is in tens: exact
    }
    for (int p = kAdditions; p < kProblems; ++p) {
        const int x = 2 * p;
        const int y = x + 1;
        if (tenths_[x] < tenths_[y]) {
            std::swap(tenths_[x], tenths_[y]);
            std::swap(numerators_[x], numerators_[y]);
            std::swap(denominators_[x], denominators_[y]);
        }
    }
    question_.draw(random);
}

std::optional<FractionAddSubModel::Grading> FractionAddSubModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int p = 0; p < kProblems; ++p) {
        const int x = 2 * p;
        const int y = x + 1;
        bool right = false;
        if (isAddition(p)) {
            const float sum = tenths_[x] + tenths_[y];
            // Exactly one stays the fraction 1 over 1; only a larger sum has a whole part.
            const float whole = sum > 10.0f ? 1.0f : 0.0f;
            const Reduced r = reduceTenths(sum - whole * 10.0f);
            g.expected[x] = r.numerator;
            g.expected[y] = r.denominator;
            g.whole[p] = whole;
            // An empty box reads as 0 here, like any box read as a number.
            right = EqualsExact(r.numerator, typed.cells[x].value_or(0.0))
                && EqualsExact(r.denominator, typed.cells[y].value_or(0.0))
                && EqualsExact(whole, typed.wholes[p]);
        } else {
            Reduced r = reduceTenths(tenths_[x] - tenths_[y]);
            if (r.numerator == 0.0f)
                r.denominator = 0.0f; // no difference is expected as 0 over 0
            g.expected[x] = r.numerator;
            g.expected[y] = r.denominator;
            // An empty cell matches nothing, not even an expected 0.
            right = typed.cells[x] && typed.cells[y] && EqualsExact(r.numerator, *typed.cells[x])
                && EqualsExact(r.denominator, *typed.cells[y]);
        }
        g.correct[p] = right;
        if (right)
            g.score = static_cast<std::int16_t>(g.score + kFractionPoints);
    }
    g.correct[kProblems] = question_.isCorrect(typed.question);
    if (g.correct[kProblems])
        g.score = static_cast<std::int16_t>(g.score + kQuestionPoints);
    return g;
}

const ModelEntry kFractionAddSubModel{.form = u"Form6"};

} // namespace sansu
