#include "number/multiples_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"

namespace sansu {
namespace {

int rangeFor(int level) { return level == 3 ? 49 : (level == 2 ? 19 : 9); }

// The second common multiple: step through the multiples of the larger number
// and count those the smaller one divides. The only multiple of 0 is 0.
float secondCommonMultiple(float a, float b)
{
    const std::int64_t step = RoundToInt32(a <= b ? b : a);
    const std::int64_t test = RoundToInt32(a <= b ? a : b);
    if (step == 0 || test == 0)
        return 0.0f;
    std::int64_t multiple = 0;
    for (int hits = 0; hits < 2;) {
        multiple += step;
        if (multiple % test == 0)
            ++hits;
    }
    return static_cast<float>(multiple);
}

// The smallest divisor above 1, by trying 2, 3, 4 and so on; 1 has only itself.
float secondSmallestDivisor(float a)
{
    const std::int64_t n = RoundToInt32(a);
    if (n == 1)
        return 1.0f;
    std::int64_t d = 2;
    while (n % d != 0)
        ++d;
    return static_cast<float>(d);
}

} // namespace

void MultiplesModel::start(int level, RandomSource& random)
{
    started_ = true;
    const int range = rangeFor(level);
    for (float& x : a_)
        x = static_cast<float>(RandomInt(random, range) + 1);
    b_.fill(0.0f);
    for (int i = 0; i < kProblems; ++i)
        if (hasSecondNumber(i))
            b_[i] = static_cast<float>(RandomInt(random, range) + 1);
}

float MultiplesModel::expected(int problem, float a, float b)
{
    if (problem < 2)
        return a * 3.0f;
    if (problem < 4)
        return secondCommonMultiple(a, b);
    if (problem < 6)
        return secondSmallestDivisor(a);

    const std::int32_t g = Gcd(RoundToInt32(a), RoundToInt32(b));
    const float q = static_cast<float>(RoundToInt32(a)) / static_cast<float>(g);
    if (problem >= 8 && problem <= 11)
        return b * q; // the least common multiple
    return a / q;     // the greatest common divisor
}

std::optional<MultiplesModel::Grading> MultiplesModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int i = 0; i < kProblems; ++i) {
        g.expected[i] = expected(i, a_[i], b_[i]);
        g.correct[i] = EqualsExact(g.expected[i], typed[i]);
        if (g.correct[i])
            g.score = static_cast<std::int16_t>(g.score + points(i));
    }
    return g;
}

} // namespace sansu
