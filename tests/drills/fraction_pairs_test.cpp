// The fraction addition and subtraction drills: their draws per level, and
// the one grading they share (the result in tenths as a whole number and a
// reduced proper fraction, 20 points a problem).
#include "fraction/fraction_addition_model.h"
#include "fraction/fraction_subtraction_model.h"

#include "frame/qt_kernel.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>

namespace sansu::test {
namespace {

using Values = FractionPairsModel::Values;
using Answers = FractionPairsModel::Answers;

// Draw ranges n of RandomInt(n) + 1, per level.
struct AdditionRanges {
    int tenths, denominator;
};
AdditionRanges additionRanges(int level)
{
    return level == 1 ? AdditionRanges{10, 9} : level == 2 ? AdditionRanges{11, 19} : AdditionRanges{11, 49};
}

struct SubtractionRanges {
    int subtrahend, difference, denominator;
};
SubtractionRanges subtractionRanges(int level)
{
    if (level == 1)
        return {5, 15, 9};
    return level == 2 ? SubtractionRanges{9, 20, 19} : SubtractionRanges{15, 30, 29};
}

// One addition Start: t(0..9), then one denominator per problem.
FractionAdditionModel addition(int level, const std::array<int, 10>& tenths, const std::array<int, 5>& denominators)
{
    const AdditionRanges r = additionRanges(level);
    ScriptedRandom random;
    for (int t : tenths)
        random.pushOneBased({t}, r.tenths);
    for (int d : denominators)
        random.pushOneBased({d / 10}, r.denominator);
    FractionAdditionModel m;
    m.start(level, random);
    EXPECT_EQ(random.consumed, FractionAdditionModel::kDraws);
    EXPECT_EQ(random.remaining(), 0u);
    return m;
}

// One subtraction Start: per problem the subtrahend's t and the difference,
// then the ten denominators.
FractionSubtractionModel subtraction(int level, const std::array<int, 5>& subtrahends,
                                     const std::array<int, 5>& differences, const std::array<int, 10>& denominators)
{
    const SubtractionRanges r = subtractionRanges(level);
    ScriptedRandom random;
    for (int k = 0; k < 5; ++k)
        random.pushOneBased({subtrahends[k]}, r.subtrahend).pushOneBased({differences[k]}, r.difference);
    for (int d : denominators)
        random.pushOneBased({d / 10}, r.denominator);
    FractionSubtractionModel m;
    m.start(level, random);
    EXPECT_EQ(random.consumed, FractionSubtractionModel::kDraws);
    EXPECT_EQ(random.remaining(), 0u);
    return m;
}

// The boxes of problem k as the pupil leaves them, read the way the window
// reads them; the other problems' boxes stay empty.
Answers typed(int k, const QString& whole, const QString& numerator, const QString& denominator)
{
    Answers a;
    a.wholes[static_cast<std::size_t>(k)] = ReadNumber(whole);
    a.cells[static_cast<std::size_t>(2 * k)] = ReadNumber(numerator);
    a.cells[static_cast<std::size_t>(2 * k + 1)] = ReadNumber(denominator);
    return a;
}

TEST(FractionAdditionModel, DrawsTheTenTermsThenOneDenominatorPerProblemWithinTheLevelsRanges)
{
    // In order: the terms' tenths 1..10, then the denominators 10..50.
    const FractionAdditionModel m = addition(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 20, 30, 40, 50});
    EXPECT_EQ(m.tenths(), (Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(m.denominators(), (Values{10, 10, 20, 20, 30, 30, 40, 40, 50, 50}));
    EXPECT_EQ(m.numerators(), (Values{1, 2, 6, 8, 15, 18, 28, 32, 45, 50}));

    struct Case {
        int level, topTenths, topDenominator;
    };
    for (const Case c : {Case{1, 10, 90}, Case{2, 11, 190}, Case{3, 11, 490}}) {
        SCOPED_TRACE(c.level);
        const int t = c.topTenths;
        const int d = c.topDenominator;
        const FractionAdditionModel top = addition(c.level, {t, t, t, t, t, t, t, t, t, t}, {d, d, d, d, d});
        EXPECT_EQ(top.tenths(), (Values{t, t, t, t, t, t, t, t, t, t}));
        EXPECT_EQ(top.denominators(), (Values{d, d, d, d, d, d, d, d, d, d}));
        EXPECT_EQ(top.numerators()[9], t * d / 10);
        EXPECT_EQ(top.resultTenths(4), 2 * t);
        const FractionAdditionModel low = addition(c.level, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {10, 10, 10, 10, 10});
        EXPECT_EQ(low.numerators(), (Values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(low.resultTenths(0), 2);
    }
}

TEST(FractionSubtractionModel, DrawsEachSecondTermThenTheDifferenceThenTenDenominatorsWithinTheLevelsRanges)
{
    // Problem k: the second term k + 1 tenths, the first one k + 3 more.
    const FractionSubtractionModel m =
        subtraction(1, {1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}, {10, 20, 30, 40, 50, 60, 70, 80, 90, 10});
    EXPECT_EQ(m.tenths(), (Values{4, 1, 6, 2, 8, 3, 10, 4, 12, 5}));
    EXPECT_EQ(m.denominators(), (Values{10, 20, 30, 40, 50, 60, 70, 80, 90, 10}));
    EXPECT_EQ(m.numerators(), (Values{4, 2, 18, 8, 40, 18, 70, 32, 108, 5}));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(m.resultTenths(k), k + 3);

    struct Case {
        int level, s, e, topDenominator;
    };
    for (const Case c : {Case{1, 5, 15, 90}, Case{2, 9, 20, 190}, Case{3, 15, 30, 290}}) {
        SCOPED_TRACE(c.level);
        const int d = c.topDenominator;
        const FractionSubtractionModel top =
            subtraction(c.level, {c.s, c.s, c.s, c.s, c.s}, {c.e, c.e, c.e, c.e, c.e}, {d, d, d, d, d, d, d, d, d, d});
        EXPECT_EQ(top.tenths()[0], c.s + c.e);
        EXPECT_EQ(top.tenths()[1], c.s);
        EXPECT_EQ(top.numerators()[0], (c.s + c.e) * d / 10);
        EXPECT_EQ(top.denominators()[9], d);
        EXPECT_EQ(top.resultTenths(4), c.e);
        // The smallest difference is one tenth: never 0, never negative.
        const FractionSubtractionModel low =
            subtraction(c.level, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
        EXPECT_EQ(low.tenths(), (Values{2, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
        EXPECT_EQ(low.resultTenths(2), 1);
    }
}

// The lowest-terms fraction of each number of tenths below ten.
struct Fraction {
    int n, d;
};
constexpr Fraction kTenthsReduced[10] = {{0, 0}, {1, 10}, {1, 5}, {3, 10}, {2, 5},
                                         {1, 2}, {3, 5}, {7, 10}, {4, 5}, {9, 10}};

// Every result the levels can give (sums 2..22, differences 1..30), each in
// a row of its own choosing: the expected mixed number, the entries that
// earn the 20 points, and near misses that earn nothing.
void checkEveryResult(const std::function<FractionPairsModel(int problem, int tenths)>& drawn, int lowest, int highest)
{
    for (int t = lowest; t <= highest; ++t) {
        const int k = t % 5;
        SCOPED_TRACE(testing::Message() << t << " tenths in problem " << k);
        const FractionPairsModel m = drawn(k, t);
        ASSERT_EQ(m.resultTenths(k), t);
        const int whole = t / 10;
        const Fraction f = kTenthsReduced[t % 10];
        const QString w = QString::number(whole);
        const QString n = QString::number(f.n);
        const QString d = QString::number(f.d);

        const FractionPairsModel::Grading g = m.grade(typed(k, w, n, d)).value();
        EXPECT_EQ(g.expected[static_cast<std::size_t>(k)], (MixedNumber{whole, f.n, f.d}));
        EXPECT_TRUE(g.correct[static_cast<std::size_t>(k)]);
        EXPECT_EQ(g.score, 20);
        // A missing part is answered by leaving its boxes empty.
        EXPECT_EQ(m.grade(typed(k, whole ? w : "", f.n ? n : "", f.n ? d : "")).value().score, 20);

        std::vector<Answers> wrong;
        wrong.push_back(typed(k, QString::number(whole + 1), n, d)); // whole part off by one
        if (whole > 0)
            wrong.push_back(typed(k, "", n, d)); // whole part left out
        if (f.n > 0) {
            wrong.push_back(typed(k, w, QString::number(2 * f.n), QString::number(2 * f.d))); // not reduced
            wrong.push_back(typed(k, w, n, "")); // denominator left out
            if (whole > 0) // improper fraction instead of a mixed number
                wrong.push_back(typed(k, "", QString::number(whole * f.d + f.n), d));
        } else {
            wrong.push_back(typed(k, "", w, "1"));  // the whole number as a fraction over 1
            wrong.push_back(typed(k, w, "0", "1")); // 0 over 1 is not the empty fraction
        }
        for (const Answers& a : wrong)
            EXPECT_EQ(m.grade(a).value().score, 0);
    }
}

TEST(FractionPairsGrading, EverySumIsAWholeNumberAndAReducedProperFraction)
{
    // At level 2 the terms run to eleven tenths, so every sum 2..22 can be drawn.
    checkEveryResult(
        [](int k, int t) {
            std::array<int, 10> tenths{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
            tenths[static_cast<std::size_t>(2 * k)] = std::min(t - 1, 11);
            tenths[static_cast<std::size_t>(2 * k + 1)] = t - std::min(t - 1, 11);
            return FractionPairsModel(addition(2, tenths, {30, 40, 50, 60, 70}));
        },
        2, 22);
}

TEST(FractionPairsGrading, EveryDifferenceIsAWholeNumberAndAReducedProperFraction)
{
    // At level 3 the drawn difference runs to thirty tenths.
    checkEveryResult(
        [](int k, int t) {
            std::array<int, 5> differences{1, 1, 1, 1, 1};
            differences[static_cast<std::size_t>(k)] = t;
            return FractionPairsModel(
                subtraction(3, {15, 7, 1, 9, 4}, differences, {20, 30, 40, 50, 60, 70, 80, 90, 100, 290}));
        },
        1, 30);
}

// Problem 0 drawn as given, the other problems as small as they come.
FractionPairsModel sumFirst(int level, int a, int b, int denominator)
{
    return addition(level, {a, b, 1, 1, 1, 1, 1, 1, 1, 1}, {denominator, 10, 10, 10, 10});
}
FractionPairsModel differenceFirst(int level, int second, int difference, int d0, int d1)
{
    return subtraction(level, {second, 1, 1, 1, 1}, {difference, 1, 1, 1, 1}, {d0, d1, 10, 10, 10, 10, 10, 10, 10, 10});
}

TEST(FractionPairsGrading, WorkedSumsAndDifferences)
{
    struct Case {
        const char* what;
        FractionPairsModel model;
        int numerator0, denominator0, numerator1, denominator1; // the shown terms of problem 0
        MixedNumber expected;
    };
    const Case cases[] = {
        {"12/40 + 20/40", sumFirst(1, 3, 5, 40), 12, 40, 20, 40, {0, 4, 5}},
        {"15/30 + 15/30", sumFirst(1, 5, 5, 30), 15, 30, 15, 30, {1, 0, 0}},
        {"22/20 + 22/20", sumFirst(2, 11, 11, 20), 22, 20, 22, 20, {2, 1, 5}},
        {"30/30 + 30/30", sumFirst(1, 10, 10, 30), 30, 30, 30, 30, {2, 0, 0}},
        {"24/20 - 9/30", differenceFirst(2, 3, 9, 20, 30), 24, 20, 9, 30, {0, 9, 10}},
        {"36/20 - 16/20", differenceFirst(2, 8, 10, 20, 20), 36, 20, 16, 20, {1, 0, 0}},
        {"15/10 - 2/10", differenceFirst(1, 2, 13, 10, 10), 15, 10, 2, 10, {1, 3, 10}},
        {"45/10 - 15/10", differenceFirst(3, 15, 30, 10, 10), 45, 10, 15, 10, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.model.numerators()[0], c.numerator0);
        EXPECT_EQ(c.model.denominators()[0], c.denominator0);
        EXPECT_EQ(c.model.numerators()[1], c.numerator1);
        EXPECT_EQ(c.model.denominators()[1], c.denominator1);
        EXPECT_EQ(c.model.grade({}).value().expected[0], c.expected);
    }
    // 12/40 + 20/40 written as 32/40 or 8/10 is not reduced.
    const FractionPairsModel& sum = cases[0].model;
    EXPECT_EQ(sum.grade(typed(0, "", "4", "5")).value().score, 20);
    EXPECT_EQ(sum.grade(typed(0, "", "32", "40")).value().score, 0);
    EXPECT_EQ(sum.grade(typed(0, "", "8", "10")).value().score, 0);
    // Five tenths and five tenths: 1 over 1 without the whole number is wrong.
    const FractionPairsModel& one = cases[1].model;
    EXPECT_EQ(one.grade(typed(0, "1", "", "")).value().score, 20);
    EXPECT_EQ(one.grade(typed(0, "1", "0", "0")).value().score, 20);
    EXPECT_EQ(one.grade(typed(0, "", "1", "1")).value().score, 0);
    EXPECT_EQ(one.grade(typed(0, "1", "1", "1")).value().score, 0);
}

TEST(FractionPairsGrading, EachRightProblemAddsTwentyUpToOneHundred)
{
    // 9/10 + 8/10, 3/10 + 2/10, 5/10 + 5/10, 11/10 + 11/10, 1/10 + 2/10.
    const FractionAdditionModel m = addition(2, {9, 8, 3, 2, 5, 5, 11, 11, 1, 2}, {10, 10, 10, 10, 10});
    const QStringList wholes{"1", "", "1", "2", "0"};
    const QStringList cells{"7", "10", "1", "2", "", "", "1", "5", "3", "10"};
    Answers all;
    for (int k = 0; k < 5; ++k)
        all.wholes[static_cast<std::size_t>(k)] = ReadNumber(wholes[k]);
    for (int i = 0; i < 10; ++i)
        all.cells[static_cast<std::size_t>(i)] = ReadNumber(cells[i]);
    EXPECT_EQ(m.grade(all).value().score, 100);
    EXPECT_EQ(m.grade(all).value().correct, (std::array<bool, 5>{true, true, true, true, true}));

    Answers some = all;
    some.cells[1] = 5;  // 7 over 5
    some.wholes[3] = 0; // 1 over 5 without its 2
    const FractionPairsModel::Grading g = m.grade(some).value();
    EXPECT_EQ(g.correct, (std::array<bool, 5>{false, true, true, false, true}));
    EXPECT_EQ(g.score, 60);
    // Empty boxes answer no problem here: even the whole-number sum needs its 1.
    EXPECT_EQ(m.grade({}).value().score, 0);
}

} // namespace
} // namespace sansu::test
