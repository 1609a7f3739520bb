#include "number/multiples_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"

#include <cmath>

namespace sansu {
namespace {

constexpr int kPasses = 101;

int rangeFor(int level) { return level == 3 ? 49 : (level == 2 ? 19 : 9); }

// The second common multiple: step through the multiples of the larger number
// and count those the smaller one divides.
std::optional<float> secondCommonMultiple(float a, float b)
{
    const std::int64_t step = RoundToInt32(a <= b ? b : a);
    const std::int64_t test = RoundToInt32(a <= b ? a : b);
    if (test == 0)
        return std::nullopt;
    std::int64_t k = 1;
    int hits = 0;
    std::int64_t r = (k * step) % test;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (r != 0) {
            ++k;
            r = (k * step) % test;
        } else {
            r = 1; // so that the next pass moves on to the next multiple
            if (++hits == 2)
                return static_cast<float>(k * step);
        }
    }
    return std::nullopt;
}

// The smallest divisor above 1, by trying 2, 3, 4 and so on; 1 has only itself.
std::optional<float> secondSmallestDivisor(float a)
{
    const std::int64_t n = RoundToInt32(a);
    std::int64_t d = 2;
    std::int64_t r = n % d;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (r != 0) {
            ++d;
            r = n % d;
        } else {
            return static_cast<float>(d);
        }
    }
    if (n == 1)
        return 1.0f;
    return std::nullopt;
}

} // namespace

void MultiplesModel::start(int level, RandomSource& random)
{
    const int range = rangeFor(level);
    for (float& x : a_)
        x = static_cast<float>(RandomInt(random, range) + 1);
    b_.fill(0.0f);
    for (int i = 0; i < kProblems; ++i)
        if (hasSecondNumber(i))
            b_[i] = static_cast<float>(RandomInt(random, range) + 1);
}

std::optional<float> MultiplesModel::expected(int problem, float a, float b)
{
    if (problem < 2)
        return a * 3.0f;
    if (problem < 4)
        return secondCommonMultiple(a, b);
    if (problem < 6)
        return secondSmallestDivisor(a);

    const std::int32_t g = Gcd(RoundToInt32(a), RoundToInt32(b));
    if (g == 0)
        return std::nullopt;
    const float q = static_cast<float>(RoundToInt32(a)) / static_cast<float>(g);
    if (problem >= 8 && problem <= 11)
        return b * q; // the least common multiple
    if (q == 0.0f)
        return std::nullopt;
    return a / q; // the greatest common divisor
}

MultiplesModel::Grading MultiplesModel::grade(const Answers& typed) const
{
    Grading g;
    for (int i = 0; i < kProblems; ++i) {
        g.expected[i] = expected(i, a_[i], b_[i]);
        g.correct[i] = g.expected[i] && EqualsExact(*g.expected[i], typed[i]);
        if (g.correct[i])
            g.score = static_cast<std::int16_t>(g.score + points(i));
    }
    return g;
}

} // namespace sansu
