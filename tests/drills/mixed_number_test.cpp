// Results counted in tenths or hundredths, written as a whole number and a
// proper fraction in lowest terms.
#include "fraction/mixed_number.h"

#include <gtest/gtest.h>

namespace sansu::test {
namespace {

// Checks SplitMixed in two ways. A table of chosen counts is compared with the exact whole,
// numerator and denominator, and a sweep over every count from 0 to 30 wholes checks properties
// that hold for all of them, so no answers need listing.
struct Case {
    int parts;
    int unit;
    MixedNumber expected;
};

class SplitMixedTest : public ::testing::TestWithParam<Case> {};

TEST_P(SplitMixedTest, GivesTheWholePartAndTheReducedRemainder)
{
    const Case c = GetParam();
    EXPECT_EQ(SplitMixed(c.parts, c.unit), c.expected) << c.parts << " / " << c.unit;
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitMixedTest,
                         ::testing::Values(Case{7, 10, {0, 7, 10}}, Case{4, 10, {0, 2, 5}},
                                           Case{15, 10, {1, 1, 2}}, Case{22, 10, {2, 1, 5}},
                                           Case{10, 10, {1, 0, 0}}, // exactly one has no fraction part
                                           Case{20, 10, {2, 0, 0}}, Case{0, 10, {0, 0, 0}},
                                           Case{21, 100, {0, 21, 100}}, Case{20, 100, {0, 1, 5}},
                                           Case{891, 100, {8, 91, 100}}, Case{100, 100, {1, 0, 0}},
                                           Case{125, 100, {1, 1, 4}}));

TEST(SplitMixed, EveryTenthAndHundredthIsAProperFractionInLowestTerms)
{
    for (int unit : {10, 100}) {
        for (int parts = 0; parts <= 30 * unit; ++parts) {
            const MixedNumber m = SplitMixed(parts, unit);
            // A count without a fraction has denominator 0, so it must skip the checks below,
            // which need a denominator above the numerator. The whole part alone has to give the
            // count back.
            if (!m.hasFraction()) {
                EXPECT_EQ(m.denominator, 0);
                EXPECT_EQ(m.whole * unit, parts);
                continue;
            }
            ASSERT_GT(m.denominator, m.numerator);
            // The value is unchanged: whole + n/d = parts/unit.
            EXPECT_EQ((m.whole * m.denominator + m.numerator) * unit, parts * m.denominator);
            // A common divisor cannot exceed the numerator, so trying 2 up to it is enough. With a
            // numerator of 1 there is nothing to try.
            for (int k = 2; k <= m.numerator; ++k)
                EXPECT_FALSE(m.numerator % k == 0 && m.denominator % k == 0) << parts << "/" << unit;
        }
    }
}

} // namespace
} // namespace sansu::test
