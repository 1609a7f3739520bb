// The multiples-and-divisors drill: draws, expected answers and grading.
#include "number/multiples_model.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace sansu {
namespace {

// Checks MultiplesModel from three sides: the answer formula alone, the numbers that start draws
// from a script, and the points and flags that grade returns for a given board. The sixteen
// problems share two arrays, A and B, indexed by problem number, and a problem with only one
// number leaves its B at 0. The grading test puts numbers in with setNumbers, so it does not
// depend on the draws.
float expect(int problem, float a, float b = 0) { return MultiplesModel::expected(problem, a, b); }

TEST(MultiplesModel, ExpectedAnswersOfEachKind)
{
    const struct {
        int problem;
        float a, b, expected;
    } cases[] = {
        {0, 7, 0, 21},                                       // third multiple
        {2, 4, 6, 24}, {3, 6, 4, 24}, {2, 5, 5, 10},          // second common multiple, both branches
        {2, 1, 9, 18}, {3, 48, 49, 4704}, {2, 49, 48, 4704},  //   ... and the largest one
        {4, 1, 0, 1}, {4, 9, 0, 3}, {5, 13, 0, 13}, {4, 49, 0, 7}, {5, 2, 0, 2}, // second-smallest divisor
        {6, 12, 18, 6}, {7, 7, 9, 1}, {12, 12, 18, 6}, {15, 18, 12, 6}, {13, 1, 1, 1}, // greatest common divisor
        {8, 12, 18, 36}, {11, 5, 5, 5}, {9, 7, 9, 63}, {10, 49, 48, 2352},               // least common multiple
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expect(c.problem, c.a, c.b), c.expected) << "problem " << c.problem << " A=" << c.a << " B=" << c.b;
    }
}

TEST(MultiplesModel, SecondCommonMultipleIsFoundForEveryPairUpToFortyNine)
{
    for (int a = 1; a <= 49; ++a)
        for (int b = 1; b <= 49; ++b) {
            int g = a, h = b;
            // Euclid's algorithm leaves the greatest common divisor in g. The second common
            // multiple is twice the least one: 4 and 6 give g = 2, then 4 / 2 * 6 = 12, doubled to
            // 24.
            while (h) { const int r = g % h; g = h; h = r; }
            ASSERT_EQ(expect(2, static_cast<float>(a), static_cast<float>(b)), 2.0f * static_cast<float>(a / g * b)) << a << ", " << b;
        }
}

// The drill draws 1 to 49, but numbers set from outside (a test, a fuzzer)
// may be anything: each answer is still found, at once, never by stepping
// without end.
TEST(MultiplesModel, AnswersNumbersFarOutsideTheDrawsAtOnce)
{
    const struct {
        int problem;
        float a, b, expected;
    } cases[] = {
        {4, -1, 0, -1},                  // below 2: no divisor above 1 but the number itself
        {4, 0, 0, 0},
        {4, -49, 0, -49},
        {4, 2147483647.0f, 0, 2147483647.0f}, // saturates to 2^31 - 1, a prime: its own smallest divisor
        {4, 65537.0f * 3.0f, 0, 3},
        {4, 4093.0f * 4093.0f, 0, 4093},     // the square of a prime: found at the square root
        {2, 65537, 65539, 2.0f * 65537.0f * 65539.0f}, // coprime: twice the product
        {2, 2147483647.0f, 2147483647.0f, 2.0f * 2147483647.0f},
        {2, -4, 6, 24}, {3, 6, -4, 24},      // the larger number's multiples are stepped through
    };
    for (const auto& c : cases)
        EXPECT_EQ(expect(c.problem, c.a, c.b), c.expected) << "problem " << c.problem << " A=" << c.a << " B=" << c.b;
}

TEST(MultiplesModel, StartDrawsTwentyEightNumbersInOrderWithinTheLevel)
{
    for (const auto& [level, range] : {std::pair{1, 9}, {2, 19}, {3, 49}}) {
        test::ScriptedRandom random;
        // Scripted draws count from 0 and the numbers from 1, so draw i becomes i % range + 1. At
        // level 1 the tenth draw wraps round to 1. Sixteen draws fill A and twelve fill B.
        for (int i = 0; i < 28; ++i)
            random.push(i % range, range);
        MultiplesModel model;
        model.start(level, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        // A(0..15) first, then B(2), B(3), B(6..15).
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(model.a()[i], static_cast<float>(i % range + 1));
        EXPECT_EQ(model.b()[2], static_cast<float>(16 % range + 1));
        EXPECT_EQ(model.b()[3], static_cast<float>(17 % range + 1));
        EXPECT_EQ(model.b()[6], static_cast<float>(18 % range + 1));
        EXPECT_EQ(model.b()[15], static_cast<float>(27 % range + 1));
        EXPECT_EQ(model.b()[0], 0.0f);
    }
    // The extremes of a draw stay inside the level's range.
    test::ScriptedRandom random;
    // Alternates the largest float below 1 with 0, so that A receives both ends. The top draw must
    // give 19 at level 2, not run over to 20.
    for (int i = 0; i < 28; ++i)
        random.pushUnit(i % 2 ? 0.0f : 0.999999940395f);
    MultiplesModel model;
    model.start(2, random);
    for (float a : model.a()) {
        EXPECT_GE(a, 1.0f);
        EXPECT_LE(a, 19.0f);
    }
}

TEST(MultiplesModel, ScoresFiveOrSevenPerRightAnswer)
{
    MultiplesModel model;
    MultiplesModel::Values a{7, 3, 4, 6, 9, 13, 12, 7, 12, 4, 6, 6, 12, 4, 9, 8};
    MultiplesModel::Values b{0, 0, 6, 4, 0, 0, 18, 9, 18, 6, 8, 9, 18, 10, 6, 12};
    model.setNumbers(a, b);
    const MultiplesModel::Answers right{21, 9, 24, 24, 3, 13, 6, 1, 36, 12, 24, 18, 6, 2, 3, 4};

    EXPECT_EQ(model.grade(right).value().score, 100);
    // No expected answer on this board is 0, so a board of zeros earns nothing.
    MultiplesModel::Answers none{};
    EXPECT_EQ(model.grade(none).value().score, 0);

    MultiplesModel::Answers someWrong = right;
    someWrong[0] = 20; // kind 1: -5
    someWrong[9] = 0;  // kind 5: -7
    // One answer worth 5 and one worth 7 are lost, which leaves 100 - 12 = 88.
    const auto g = model.grade(someWrong).value();
    EXPECT_EQ(g.score, 88);
    EXPECT_FALSE(g.correct[0]);
    EXPECT_FALSE(g.correct[9]);
    EXPECT_EQ(g.expected[9], 12.0f); // the expected answer is shown either way
}

} // namespace
} // namespace sansu
