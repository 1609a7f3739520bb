// Greatest common divisor, rounding, score texts, comparisons and the stopwatch count.
#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"
#include "kernel/stopwatch.h"
#include "kernel/score_caption.h"
#include "kernel/shown_answer.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <limits>

namespace sansu {
namespace {

// Pins down the edge behaviour of the small arithmetic helpers by calling each with fixed inputs
// and comparing exact results. The cases lean on limits, where a plain cast or sum would overflow,
// and on values that a float cannot hold exactly. The tests share no state. Only the RandomInt
// tests need a source object, one scripted so that results can be predicted, the other drawing its
// own values.
TEST(Gcd, FollowsEuclidOnAbsoluteValues)
{
    // The order of arguments matters when one is zero: (0, 5) gives 5 but (5, 0) gives 0, so
    // callers cannot swap them freely.
    const struct {
        int a, b, gcd;
    } cases[] = {{12, 18, 6}, {18, 12, 6}, {-4, 6, 2}, {4, -6, 2}, {0, 5, 5}, {5, 0, 0}, {0, 0, 0},
                 {7, 13, 1},  {49, 49, 49}, {48, 49, 1}, {1, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
    // |INT32_MIN| does not fit; the result is clamped instead of overflowing.
    EXPECT_EQ(Gcd(0, std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::max());
    // Shows that only the result is clamped, not the input: 2147483648 and 6 share 2, whereas a
    // magnitude clamped to 2147483647 would give 1.
    EXPECT_EQ(Gcd(std::numeric_limits<std::int32_t>::min(), 6), 2);
}

TEST(RoundToInt32, RoundsHalvesToEven)
{
    EXPECT_EQ(RoundToInt32(2.5f), 2);
    EXPECT_EQ(RoundToInt32(3.5f), 4);
    EXPECT_EQ(RoundToInt32(-2.5f), -2);
    EXPECT_EQ(RoundToInt32(2.4f), 2);
    // Converting a float outside the target range is undefined in C++, so such values must end at
    // the nearest limit, and NaN, which has no nearest limit, at 0.
    EXPECT_EQ(RoundToInt32(1e20f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToInt32(-1e20f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ScoreCaption, WritesEachLayout)
{
    EXPECT_EQ(ScoreCaption(85, ScoreLayout::OutOf100), "85てん／100てん");
    EXPECT_EQ(ScoreCaption(0, ScoreLayout::OutOf100), "0てん／100てん");
    EXPECT_EQ(ScoreCaption(100, ScoreLayout::OutOf100), "100てん／100てん");
    // The spaces belong to the text: two before the unit and one after it, with PaddedPoints
    // adding two in front.
    EXPECT_EQ(ScoreCaption(85, ScoreLayout::Points), "85  てん ");
    EXPECT_EQ(ScoreCaption(85, ScoreLayout::PaddedPoints), "  85  てん ");
    EXPECT_EQ(ScoreCaption(-3, ScoreLayout::Points), "-3  てん ");
}

TEST(Comparison, ExactWidensTheSingle)
{
    // 24 and 0.5 are exact in binary, so widening the float loses nothing and the values match.
    EXPECT_TRUE(EqualsExact(24.0f, 24.0));
    EXPECT_TRUE(EqualsExact(0.5f, 0.5));
    EXPECT_FALSE(EqualsExact(0.3f, 0.3));              // the Single nearest 3/10 is 0.30000001...
    EXPECT_FALSE(EqualsExact(1.0f / 3.0f, 0.3333333)); // its shown text does not match either
}

TEST(Comparison, SinglePrecisionRoundsTheTypedValueFirst)
{
    EXPECT_TRUE(EqualsSingle(0.3f, 0.3));
    // 1.0f / 3.0f is about 0.33333334, one float step above what the typed value rounds to.
    EXPECT_FALSE(EqualsSingle(1.0f / 3.0f, 0.3333333)); // rounds to 0.33333331
    EXPECT_FALSE(EqualsSingle(30.0f, 0.3));
    // Typed values beyond the float range are compared safely, not cast blindly.
    EXPECT_FALSE(EqualsSingle(1.0f, 1e300));
    EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::infinity());
    // The largest float must stay finite, so the overflow check may not include the limit itself.
    EXPECT_EQ(ToSingle(static_cast<double>(std::numeric_limits<float>::max())), std::numeric_limits<float>::max());
}

TEST(Stopwatch, CountStopsAtItsLargestValue)
{
    EXPECT_EQ(AddSeconds(0, 1), 1);
    EXPECT_EQ(AddSeconds(32766, 1), 32767);
    EXPECT_EQ(AddSeconds(32767, 1), 32767);
}

TEST(Stopwatch, AnyStepKeepsTheCountInItsRange)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // 1 + INT_MAX does not fit an int, so the limit has to hold without an overflowing int sum on
    // the way.
    EXPECT_EQ(AddSeconds(1, most), 32767);
    EXPECT_EQ(AddSeconds(32767, most), 32767);
    EXPECT_EQ(AddSeconds(-1, least), -32768);
    EXPECT_EQ(AddSeconds(-32768, least), -32768);
    EXPECT_EQ(AddSeconds(32767, least), -32768);
    EXPECT_EQ(AddSeconds(-32768, most), 32767);
    EXPECT_EQ(AddSeconds(100, -30), 70);
}

TEST(RandomInt, ScalesOneDrawAndRoundsDown)
{
    test::ScriptedRandom random;
    // Draws are handed out in the order pushed, one for each RandomInt call below; 0.5 with n = 10
    // gives 5.
    random.pushUnit(0.0f).pushUnit(0.999999940395f).pushUnit(0.5f).pushUnit(0.25f);
    EXPECT_EQ(RandomInt(random, 9), 0);
    EXPECT_EQ(RandomInt(random, 9), 8); // the largest draw below 1 never reaches n
    EXPECT_EQ(RandomInt(random, 10), 5);
    EXPECT_EQ(RandomInt(random, 0), 0); // an empty range still consumes its draw
    EXPECT_EQ(random.consumed, 4);
}

TEST(RandomInt, ClockSourceStaysInRange)
{
    ClockRandomSource random;
    bool sawOne = false, sawNine = false;
    for (int i = 0; i < 20000; ++i) {
        const int v = RandomInt(random, 9) + 1;
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 9);
        sawOne |= v == 1;
        sawNine |= v == 9;
    }
    // Without this check a source stuck on one value would pass the range assertions.
    EXPECT_TRUE(sawOne && sawNine);
}

TEST(EqualsSingleOrShown, AcceptsTheExpectedSingleAndTheTextShownForIt)
{
    // Either route is enough. Floats near 196053.75 lie 1/64 apart, so 196053.8 is a different
    // float and passes only through the shown text.
    const struct {
        float expected;
        double typed;
        bool right;
    } cases[] = {
        {4.6f, 4.6, true},                   // rounds to the expected Single
        {196053.75f, 196053.75, true},       // the answer itself
        {196053.75f, 196053.8, true},        // as shown, rounded to seven digits
        {196053.75f, 196053.7, false},       // neither
        {196053.75f, 196053.9, false},
        {342.857142f, 342.8571, true},       // shown "342.8571"
        {342.857142f, 342.8572, false},
        {0.0f, 0.0, true},
        {12.0f, 12.5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EqualsSingleOrShown(c.expected, c.typed), c.right) << c.expected << " typed " << c.typed;
}

} // namespace
} // namespace sansu
