// The fraction multiplication and division drills: draws, the shown
// fractions, the expected results in lowest terms and the points.
#include "fraction/fraction_mul_div_model.h"

#include "frame/qt_kernel.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace sansu::test {
namespace {

using Model = FractionMulDivModel;
using Ints = std::array<int, Model::kFractions>;

// Tenths are drawn from 1 to this number. The 5 at level 1 keeps each factor at or below a half,
// and AtLevelOneEveryDivisorIsAtLeastTwo rests on that.
int tenthsRange(int level) { return level == 1 ? 5 : 9; }
// The draw counts tens, so the denominators run from 10 to 90, 490 or 990. As multiples of ten
// they keep the numerator t * d / 10 a whole number.
int denominatorRange(int level) { return level == 1 ? 9 : (level == 2 ? 49 : 99); }

// With a denominator of ten, a fraction's numerator equals its tenths.
const Ints kTens{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

// One scripted Start: t(0..9), D(0..9), then the whole parts of problems 3 and 5.
Model started(MulDivOperation op, int level, const Ints& tenths, const Ints& denominators = kTens,
              std::array<int, 2> wholes = {1, 1})
{
    ScriptedRandom random;
    // The script must follow the model's own order of draws, since the values are handed out in
    // sequence together with the range each one belongs to.
    for (int t : tenths)
        random.pushOneBased({t}, tenthsRange(level));
    // Denominators are passed as shown, such as 40, and scripted as the drawn 4. They must be
    // multiples of ten, because the integer division would drop any remainder.
    for (int d : denominators)
        random.pushOneBased({d / 10}, denominatorRange(level));
    random.pushOneBased({wholes[0], wholes[1]}, 9);
    Model m(op);
    m.start(level, random);
    // Ten tenths, ten denominators and two whole parts make 22. These checks are EXPECT rather
    // than ASSERT because GoogleTest's ASSERT macros need a function returning void, and this one
    // returns the model.
    EXPECT_EQ(random.consumed, 22);
    EXPECT_EQ(random.remaining(), 0u);
    return m;
}

// Fixing the denominators at ten loses nothing for the results: a fraction's value is t/10
// whatever its denominator, so the product depends on the tenths and whole parts alone.
Model multiplied(int level, const Ints& tenths, std::array<int, 2> wholes = {1, 1})
{
    return started(MulDivOperation::Multiply, level, tenths, kTens, wholes);
}

// The boxes as the pupil leaves them: five rows of whole part, numerator and
// denominator, read the way the window reads them.
using Row = std::array<QString, 3>;
// The cells interleave the fractions: problem p has its numerator at 2p and its denominator at 2p
// + 1, so problem 2 uses cells 4 and 5.
Model::Answers typed(const std::array<Row, Model::kProblems>& rows)
{
    Model::Answers a;
    for (int p = 0; p < Model::kProblems; ++p) {
        a.wholes[p] = ReadNumber(rows[p][0]);
        a.cells[2 * p] = ReadNumber(rows[p][1]);
        a.cells[2 * p + 1] = ReadNumber(rows[p][2]);
    }
    return a;
}

// The answer to a number of hundredths, worked out without gcd: the whole
// part, then the smallest denominator that writes the rest exactly.
MixedNumber byHand(int hundredths)
{
    // For 475 hundredths the whole part is 4 and the rest 75. The search below then stops at d =
    // 4, as 75 * 4 = 300 is the first multiple of 100, and gives 4 3/4.
    const int whole = hundredths / 100;
    const int rest = hundredths - 100 * whole;
    // Without this case the search would stop at once with d = 1 and yield 0 over 1, whereas the
    // model expects a whole number to have 0 for both parts of its fraction.
    if (rest == 0)
        return {whole, 0, 0};
    int d = 1;
    // This ends at d = 100 at the latest. Taking the first d that fits is what puts the fraction
    // in lowest terms.
    while (rest * d % 100 != 0)
        ++d;
    return {whole, rest * d / 100, d};
}

// A zero numerator or denominator becomes an empty box, but the whole part is written even when it
// is 0.
Row answerRow(const MixedNumber& e)
{
    return {QString::number(e.whole), e.numerator ? QString::number(e.numerator) : QString(),
            e.denominator ? QString::number(e.denominator) : QString()};
}

TEST(FractionMulDivModel, StartDrawsTenthsThenDenominatorsThenWholesWithinTheLevelsRanges)
{
    struct Case {
        int level;
        int topTenths;
        int topDenominator;
    };
    // The stored tenths, numerators and denominators are the same for both operations; turning the
    // divisor over affects only the shown values.
    for (MulDivOperation op : {MulDivOperation::Multiply, MulDivOperation::Divide}) {
        for (const Case c : {Case{1, 5, 90}, Case{2, 9, 490}, Case{3, 9, 990}}) {
            SCOPED_TRACE(c.level);
            const int t = c.topTenths;
            const int d = c.topDenominator;
            // The top values sit at indices 0, 3 and 9, covering both ends and both places within
            // a problem. The differing small values in between expose a shifted or swapped draw.
            const Model m = started(op, c.level, {t, 1, 2, t, 1, 3, 1, 1, 1, t}, {d, 10, 20, d, 10, 30, 10, 10, 10, d},
                                    {9, 1});
            using A = std::array<std::int32_t, Model::kFractions>;
            EXPECT_EQ(m.tenths(), (A{t, 1, 2, t, 1, 3, 1, 1, 1, t}));
            EXPECT_EQ(m.denominators(), (A{d, 10, 20, d, 10, 30, 10, 10, 10, d}));
            // The largest numerators are 5 * 90 / 10 = 45, 9 * 490 / 10 = 441 and 9 * 990 / 10 =
            // 891.
            const int top = t * d / 10;
            EXPECT_EQ(m.numerators(), (A{top, 1, 4, top, 1, 9, 1, 1, 1, top}));
            EXPECT_EQ(m.wholes(), (std::array<std::int32_t, 2>{9, 1}));
            EXPECT_EQ(m.mixedWhole(2), 9);
            EXPECT_EQ(m.mixedWhole(4), 1);
        }
    }
}

TEST(FractionMulDivModel, DivisionShowsEachDivisorUpsideDownAndMultipliesByItsReciprocal)
{
    // 12/40 ÷ 40/28, 3/10 ÷ 40/20 (which is 2), 2 5/10 ÷ 50/20 (two and a
    // half), 5/10 ÷ 10/8 and 7 5/10 ÷ 10/8.
    const Model m = started(MulDivOperation::Divide, 2, {3, 7, 3, 5, 5, 4, 5, 8, 5, 8},
                            {40, 40, 10, 40, 10, 50, 10, 10, 10, 10}, {2, 7});
    // Even indices are dividends and stay upright; odd ones are divisors. Fraction 1 is 7 tenths
    // over 40, stored as 28/40 and shown as 40/28.
    EXPECT_EQ(m.shownNumerator(0), 12);
    EXPECT_EQ(m.shownDenominator(0), 40);
    EXPECT_EQ(m.shownNumerator(1), 40);
    EXPECT_EQ(m.shownDenominator(1), 28);
    EXPECT_EQ(m.shownNumerator(3), 40);
    EXPECT_EQ(m.shownDenominator(3), 20);
    EXPECT_EQ(m.shownNumerator(5), 50);
    EXPECT_EQ(m.shownDenominator(5), 20);
    EXPECT_EQ(m.shownNumerator(7), 10);
    EXPECT_EQ(m.shownDenominator(7), 8);

    // Grading an empty sheet still yields the expected results. In hundredths they are 3 * 7 = 21,
    // 3 * 5 = 15, 25 * 4 = 100, 5 * 8 = 40 and 75 * 8 = 600.
    const Model::Grading g = m.grade({}).value();
    EXPECT_EQ(g.expected[0], (MixedNumber{0, 21, 100}));
    EXPECT_EQ(g.expected[1], (MixedNumber{0, 3, 20}));
    EXPECT_EQ(g.expected[2], (MixedNumber{1, 0, 0})); // exactly one: the whole number 1
    EXPECT_EQ(g.expected[3], (MixedNumber{0, 2, 5}));
    EXPECT_EQ(g.expected[4], (MixedNumber{6, 0, 0}));

    // The multiplication drill shows the same draws the right way up.
    const Model times = started(MulDivOperation::Multiply, 2, {3, 7, 3, 5, 5, 4, 5, 8, 5, 8},
                                {40, 40, 10, 40, 10, 50, 10, 10, 10, 10}, {2, 7});
    EXPECT_EQ(times.shownNumerator(1), 28);
    EXPECT_EQ(times.shownDenominator(1), 40);
}

// A divisor is shown as d over t * d / 10, which is worth 10/t, so t up to 5 keeps it at two or
// more. The loops try each tenths value with each level 1 denominator.
TEST(FractionMulDivModel, AtLevelOneEveryDivisorIsAtLeastTwo)
{
    for (int t = 1; t <= 5; ++t) {
        for (int d = 10; d <= 90; d += 10) {
            const Model m = started(MulDivOperation::Divide, 1, {1, t, 1, t, 1, t, 1, t, 1, t},
                                    {10, d, 10, d, 10, d, 10, d, 10, d});
            // Comparing with twice the denominator stays in integers. The bound is met exactly at
            // t = 5, for example 10 >= 2 * 5 for the divisor 10/5.
            for (int i = 1; i < Model::kFractions; i += 2)
                EXPECT_GE(m.shownNumerator(i), 2 * m.shownDenominator(i)) << t << " tenths of " << d;
        }
    }
}

// Every result the levels can draw, in every row that can draw it: its
// expected whole part and fraction, and the points for answering it.
TEST(FractionMulDivModel, EveryResultTheLevelsDrawIsExpectedInLowestTermsWithItsWholePart)
{
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const int top = tenthsRange(level);
        std::set<std::tuple<int, int, int>> mixedDraws; // w, t(x), t(y)
        std::set<std::pair<int, int>> plainDraws;       // t(x), t(y)
        std::set<int> plainResults;
        int largestMixed = 0;
        // Each Start puts one draw of every kind into all five rows.
        for (int w = 1; w <= 9; ++w) {
            for (int a = 1; a <= top; ++a) {
                for (int b = 1; b <= top; ++b) {
                    // The result stays within 1 to top. For a fixed a, the nine values of w carry
                    // c through that whole range.
                    const int c = (a + w) % top + 1; // the plain rows see other pairs too
                    const Ints tenths{a, b, c, b, a, b, b, c, c, a};
                    const Model m = multiplied(level, tenths, {w, 10 - w});
                    std::array<Row, Model::kProblems> rows{};
                    for (int p = 0; p < Model::kProblems; ++p) {
                        const int x = tenths[2 * p];
                        const int y = tenths[2 * p + 1];
                        // The two mixed rows take w and 10 - w, so one sheet tests different whole
                        // parts in them; the plain rows count as 0.
                        const int whole = Model::isMixed(p) ? (p == 2 ? w : 10 - w) : 0;
                        // The mixed factor is turned into tenths first: 9 9/10 times 9/10 is 99 *
                        // 9 = 891 hundredths.
                        const int h = (10 * whole + x) * y;
                        ASSERT_EQ(m.hundredths(p), h);
                        rows[p] = answerRow(byHand(h));
                        if (Model::isMixed(p)) {
                            mixedDraws.insert({whole, x, y});
                            largestMixed = std::max(largestMixed, h);
                        } else {
                            plainDraws.insert({x, y});
                            plainResults.insert(h);
                        }
                    }
                    // All five rows are graded as one sheet, so a single wrong row would pull the
                    // score below 100.
                    const Model::Grading g = m.grade(typed(rows)).value();
                    for (int p = 0; p < Model::kProblems; ++p) {
                        const int x = tenths[2 * p];
                        const int y = tenths[2 * p + 1];
                        const int whole = Model::isMixed(p) ? (p == 2 ? w : 10 - w) : 0;
                        ASSERT_EQ(g.expected[p], byHand((10 * whole + x) * y)) << "row " << p;
                    }
                    ASSERT_EQ(g.score, 100);
                }
            }
        }
        // The sets drop duplicates, so these sizes prove that no combination was skipped: 225
        // mixed and 25 plain draws at level 1, 729 and 81 at the others.
        EXPECT_EQ(mixedDraws.size(), static_cast<std::size_t>(9 * top * top));
        EXPECT_EQ(plainDraws.size(), static_cast<std::size_t>(top * top));
        // Two fractions below one never reach one; at level 1 not even a quarter.
        EXPECT_EQ(*plainResults.rbegin(), level == 1 ? 25 : 81);
        // The largest mixed products are 95 * 5 = 475 and 99 * 9 = 891.
        EXPECT_EQ(largestMixed, level == 1 ? 475 : 891);
    }
}

TEST(FractionMulDivModel, RulesOfTheHundredths)
{
    struct Case {
        const char* what;
        Ints tenths;
        std::array<int, 2> wholes;
        int problem;
        Row answer;
        bool right;
    };
    const Ints t37{3, 7, 1, 1, 1, 1, 1, 1, 1, 1};
    const Ints t54{5, 4, 1, 1, 1, 1, 1, 1, 1, 1};
    const Ints t99{1, 1, 1, 1, 9, 9, 1, 1, 1, 1};
    const Ints t100{1, 1, 1, 1, 5, 4, 1, 1, 5, 8}; // 2 5/10 x 4/10 = 1 and 2 5/10 x 8/10 = 2
    // Being equal in value is not enough: the boxes must hold the one reduced form. For a
    // whole-number result, an empty fraction and 0 over 0 both count, but 0 over 1 does not.
    const Case cases[] = {
        {"3 x 7 tenths", t37, {1, 1}, 0, {"", "21", "100"}, true},
        {"0.21 is not a numerator", t37, {1, 1}, 0, {"", "0.21", "1"}, false},
        {"5 x 4 tenths", t54, {1, 1}, 0, {"", "1", "5"}, true},
        {"20 over 100 is not reduced", t54, {1, 1}, 0, {"", "20", "100"}, false},
        {"9 9/10 x 9/10", t99, {9, 1}, 2, {"8", "91", "100"}, true},
        {"its whole part is needed", t99, {9, 1}, 2, {"", "91", "100"}, false},
        {"exactly one is the whole number 1", t100, {2, 2}, 2, {"1", "", ""}, true},
        {"or 1 with zeros", t100, {2, 2}, 2, {"1", "0", "0"}, true},
        {"not 1 over 1", t100, {2, 2}, 2, {"", "1", "1"}, false},
        {"nor 1 and 1 over 1", t100, {2, 2}, 2, {"1", "1", "1"}, false},
        {"two is the whole number 2", t100, {2, 2}, 4, {"2", "", ""}, true},
        {"not 2 and 0 over 1", t100, {2, 2}, 4, {"2", "0", "1"}, false},
        {"an empty whole box is right below one", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1}, 4, {"", "11", "100"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level 2 is used because its tenths reach 9, while level 1 stops at 5.
        const Model m = multiplied(2, c.tenths, c.wholes);
        std::array<Row, Model::kProblems> rows{};
        // The other rows stay empty and none of their results is zero, so the score consists of
        // this problem's points or nothing.
        rows[c.problem] = c.answer;
        const Model::Grading g = m.grade(typed(rows)).value();
        EXPECT_EQ(g.correct[c.problem], c.right);
        EXPECT_EQ(g.score, c.right ? Model::kPoints[c.problem] : 0);
    }
}

TEST(FractionMulDivModel, EachProblemEarnsItsPointsAndAPerfectSheetIsAHundred)
{
    // 3/10 x 7/10, 5/10 x 4/10, 1 1/10 x 1/10, 9/10 x 9/10, 2 5/10 x 8/10.
    const Model m = multiplied(3, {3, 7, 5, 4, 1, 1, 9, 9, 5, 8}, {1, 2});
    // The products are 21, 20, 11, 81 and 200 hundredths. The second row also shows that a typed 0
    // is accepted as the whole part of a plain problem.
    const std::array<Row, Model::kProblems> right{
        Row{"", "21", "100"}, Row{"0", "1", "5"}, Row{"", "11", "100"}, Row{"", "81", "100"}, Row{"2", "", ""}};
    EXPECT_EQ(m.grade(typed(right)).value().score, 100);
    EXPECT_EQ(Model::kPoints[0] + Model::kPoints[1] + Model::kPoints[2] + Model::kPoints[3] + Model::kPoints[4], 100);

    // These are written out as numbers, so a change to kPoints that still adds up to 100 fails
    // here.
    const std::array<int, Model::kProblems> points{16, 16, 26, 16, 26};
    for (int p = 0; p < Model::kProblems; ++p) {
        std::array<Row, Model::kProblems> one{};
        one[p] = right[p];
        EXPECT_EQ(m.grade(typed(one)).value().score, points[p]) << "problem " << p + 1;
    }

    // The whole-number box of problems 1, 2 and 4 is not graded; that of 3 and 5 is.
    std::array<Row, Model::kProblems> wrongWholes = right;
    // Indices count from zero, so these are the plain problems 1, 2 and 4, where a stray 7 must
    // cost nothing.
    for (int p : {0, 1, 3})
        wrongWholes[p][0] = QStringLiteral("7");
    EXPECT_EQ(m.grade(typed(wrongWholes)).value().score, 100);
    // Problem 3 expects no whole part and problem 5 expects 2, so 1 and 3 make both wrong although
    // their fractions are still right.
    wrongWholes[2][0] = QStringLiteral("1");
    wrongWholes[4][0] = QStringLiteral("3");
    const Model::Grading g = m.grade(typed(wrongWholes)).value();
    EXPECT_EQ(g.correct, (std::array<bool, 5>{true, true, false, true, false}));
    // The three plain problems remain, worth 3 * 16 = 48.
    EXPECT_EQ(g.score, 48);
}

} // namespace
} // namespace sansu::test
