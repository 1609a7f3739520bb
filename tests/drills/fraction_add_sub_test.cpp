// The fraction addition and subtraction drill: draws, the ordering of the
// subtractions, the expected lowest-terms results and the points.
#include "fraction/fraction_add_sub_model.h"

#include "frame/qt_kernel.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace sansu::test {
namespace {

using Model = FractionAddSubModel;
using Ints = std::array<int, Model::kOperands>;

// Level 1 stops at five tenths, so two of them add up to at most one and its additions need no
// whole part.
int tenthsRange(int level) { return level == 1 ? 5 : 9; }
// Counts the multiples of ten to draw from: denominators reach 90, 490 and 990 at the three
// levels. Being multiples of ten, they turn any number of tenths into a whole numerator.
int denominatorRange(int level) { return level == 1 ? 9 : (level == 2 ? 49 : 99); }

// Scripts one Start: t(0..9), D(0..9), then a kind-1 question on 9 of 30.
void scriptStart(ScriptedRandom& random, int level, const Ints& tenths, const Ints& denominators)
{
    // All ten tenths are drawn before any denominator. Operands 2p and 2p + 1 form problem p, with
    // the additions first and the two subtractions at operands 6 to 9.
    for (int t : tenths)
        random.pushOneBased({t}, tenthsRange(level));
    // A denominator is scripted as its number of tens, so it must be a multiple of ten; 35 would
    // silently be scripted as 30.
    for (int d : denominators)
        random.pushOneBased({d / 10}, denominatorRange(level));
    // The question takes eleven draws after the operands: ten threes out of nine, then a choice
    // out of four, where 1 selects the kind whose expected answer here is 0.3.
    for (int j = 0; j < 5; ++j)
        random.pushOneBased({3}, 9).pushOneBased({3}, 9);
    random.pushOneBased({1}, 4);
}

// The default denominators fit every level and differ within each problem, so tests that care only
// about the tenths still work with unlike fractions.
Model started(int level, const Ints& tenths, const Ints& denominators = {30, 40, 30, 40, 30, 40, 30, 40, 30, 40})
{
    ScriptedRandom random;
    scriptStart(random, level, tenths, denominators);
    Model m;
    m.start(level, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    return m;
}

// The boxes as the pupil leaves them: ten fraction cells, three whole-number
// boxes and the question box, read the way the window reads them.
Model::Answers typed(const std::array<QString, 10>& cells, const std::array<QString, 3>& wholes = {},
                     const QString& question = {})
{
    Model::Answers a;
    // An empty cell is left unset rather than read as 0. The subtraction with result 0 over 0
    // depends on this, because otherwise blank cells would match it.
    for (int i = 0; i < 10; ++i)
        if (!cells[i].isEmpty())
            a.cells[i] = ReadNumber(cells[i]);
    // Whole-number boxes are read even when empty, and a blank there counts the same as a typed 0.
    for (int r = 0; r < 3; ++r)
        a.wholes[r] = ReadNumber(wholes[r]);
    a.question = ReadNumber(question);
    return a;
}

TEST(FractionAddSubModel, StartDrawsTenthsThenDenominatorsThenTheQuestionWithinTheLevelsRanges)
{
    struct Case {
        int level;
        int topTenths;
        int topDenominator;
    };
    for (const Case c : {Case{1, 5, 90}, Case{2, 9, 490}, Case{3, 9, 990}}) {
        SCOPED_TRACE(c.level);
        const int t = c.topTenths;
        const int d = c.topDenominator;
        // Every subtraction already has its larger value first.
        const Model m = started(c.level, {t, 1, 2, t, 1, 1, t, 1, 1, 1}, {d, 10, 20, d, 10, 10, d, 10, 10, 10});
        EXPECT_EQ(m.tenths(), (Model::Values{float(t), 1, 2, float(t), 1, 1, float(t), 1, 1, 1}));
        EXPECT_EQ(m.denominators(), (Model::Values{float(d), 10, 20, float(d), 10, 10, float(d), 10, 10, 10}));
        // A numerator is tenths * denominator / 10, so the largest at level 1 is 5 * 90 / 10 = 45
        // and at level 2 it is 9 * 490 / 10 = 441.
        const float top = float(t * d / 10);
        EXPECT_EQ(m.numerators(), (Model::Values{top, 1, 4, top, 1, 1, top, 1, 1, 1}));
        EXPECT_EQ(m.question().kind(), 1);
        EXPECT_EQ(m.question().expected(), 0.3f);
    }
    // Every operand at its maximum gives the largest numerator the drill can show, 9 * 990 / 10 =
    // 891.
    EXPECT_EQ(started(3, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {990, 990, 990, 990, 990, 990, 990, 990, 990, 990})
                  .numerators()[0],
              891.0f);
}

// Every sum of tenths, in each of the three addition rows: its lowest-terms
// fraction and its whole part; the right entry scores, a changed whole part
// or an unreduced fraction does not.
TEST(FractionAddSubModel, AdditionsExpectTheSumInLowestTermsWithAWholePartOnlyAboveOne)
{
    // A whole part appears only above ten tenths: 9 + 2 is 1 and 1/10, while 5 + 5 stays the
    // fraction 1/1 with whole part 0.
    struct Case {
        int a, b;       // tenths
        int whole, n, d; // expected
    };
    const Case cases[] = {
        {1, 1, 0, 1, 5},  {2, 1, 0, 3, 10}, {3, 1, 0, 2, 5},  {3, 2, 0, 1, 2},  {4, 2, 0, 3, 5},
        {4, 3, 0, 7, 10}, {4, 4, 0, 4, 5},  {5, 4, 0, 9, 10}, {5, 5, 0, 1, 1},  {9, 2, 1, 1, 10},
        {6, 6, 1, 1, 5},  {9, 8, 1, 7, 10}, {9, 9, 1, 4, 5},  {7, 8, 1, 1, 2},  {9, 1, 0, 1, 1},
    };
    int row = 0;
    for (const Case& c : cases) {
        // The fifteen cases rotate through the three addition rows, so each row gets five of them.
        const int p = row++ % Model::kAdditions;
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b << " tenths in row " << p);
        // The other rows get one tenth each and their cells stay empty. They earn nothing, so a
        // score of 16 can come only from row p.
        Ints tenths{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        tenths[2 * p] = c.a;
        tenths[2 * p + 1] = c.b;
        // Level 2 is used because the cases need up to nine tenths, which level 1 cannot draw.
        const Model m = started(2, tenths);

        std::array<QString, 10> cells{};
        std::array<QString, 3> wholes{};
        cells[2 * p] = QString::number(c.n);
        cells[2 * p + 1] = QString::number(c.d);
        wholes[p] = c.whole ? QStringLiteral("1") : QString();
        const Model::Grading right = m.grade(typed(cells, wholes)).value();
        EXPECT_EQ(right.expected[2 * p], float(c.n));
        EXPECT_EQ(right.expected[2 * p + 1], float(c.d));
        EXPECT_EQ(right.whole[p], float(c.whole));
        EXPECT_TRUE(right.correct[p]);
        EXPECT_EQ(right.score, 16);

        // Turns a needed 1 into 0 and a blank into 1, with the fraction still right: the whole
        // part alone decides the row.
        wholes[p] = c.whole ? QStringLiteral("0") : QStringLiteral("1");
        EXPECT_EQ(m.grade(typed(cells, wholes)).value().score, 0) << "whole part changed";

        // The whole part is put right again first, so that the doubled fraction, such as 2/10 for
        // 1/5, is the only mistake left.
        wholes[p] = c.whole ? QStringLiteral("1") : QString();
        cells[2 * p] = QString::number(2 * c.n);
        cells[2 * p + 1] = QString::number(2 * c.d);
        EXPECT_EQ(m.grade(typed(cells, wholes)).value().score, 0) << "not reduced";
    }
}

TEST(FractionAddSubModel, ExactlyOneIsTheFractionOneOverOneNotAWholeNumber)
{
    // 15/30 + 20/40 at level 1, where no sum exceeds one.
    const Model m = started(1, {5, 5, 1, 1, 1, 1, 1, 1, 1, 1}, {30, 40, 30, 40, 30, 40, 30, 40, 30, 40});
    EXPECT_EQ(m.numerators()[0], 15.0f);
    EXPECT_EQ(m.numerators()[1], 20.0f);
    struct Entry {
        std::array<QString, 3> cellsAndWhole; // numerator, denominator, whole
        bool right;
    };
    // One is accepted only as 1 over 1 with the whole box blank or 0. The same value written as a
    // whole number or as 10/10 loses the row.
    const Entry entries[] = {
        {{"1", "1", ""}, true},  {{"1", "1", "0"}, true}, {{"1", "1", "1"}, false},
        {{"", "", "1"}, false},  {{"0", "0", "1"}, false}, {{"10", "10", ""}, false},
        {{"1/1", "1", ""}, true}, // a slash and what follows are not read
    };
    for (const Entry& e : entries) {
        const auto& [n, d, w] = e.cellsAndWhole;
        EXPECT_EQ(m.grade(typed({n, d}, {w})).value().correct[0], e.right) << n.toStdString() << "/" << d.toStdString()
                                                                    << " whole " << w.toStdString();
    }
}

TEST(FractionAddSubModel, EqualSubtractionExpectsZeroOverZeroAndAnEmptyCellNeverMatches)
{
    // 9/30 - 12/40 and 6/20 - 9/30: both differences are zero.
    const Model m = started(2, {1, 1, 1, 1, 1, 1, 3, 3, 3, 3}, {10, 10, 10, 10, 10, 10, 30, 40, 20, 30});
    // The numerators differ, 3 * 30 / 10 = 9 and 3 * 40 / 10 = 12, although the fractions are
    // equal, so comparing numerators alone would not detect the zero difference.
    EXPECT_EQ(m.numerators()[6], 9.0f);
    EXPECT_EQ(m.numerators()[7], 12.0f);
    struct Entry {
        QString n, d;
        bool right;
    };
    // Both cells must hold a 0 that was actually entered. A denominator of 1 is refused even
    // though 0/1 has the same value, and a cell with letters counts as filled, unlike an empty
    // one.
    const Entry entries[] = {
        {"0", "0", true},  {" 0", "0 ", true}, {"0.0", "00", true}, {"", "", false},
        {"0", "", false},  {"", "0", false},   {"0", "1", false},   {"a", "0", true}, // text that is not a number reads 0
    };
    // The same entry goes into both subtraction rows, so a right one scores 2 * 16 = 32.
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message() << '"' << e.n.toStdString() << "\" over \"" << e.d.toStdString() << '"');
        const Model::Grading g = m.grade(typed({"", "", "", "", "", "", e.n, e.d, e.n, e.d})).value();
        EXPECT_EQ(g.expected[6], 0.0f);
        EXPECT_EQ(g.expected[7], 0.0f);
        EXPECT_EQ(g.correct[3], e.right);
        EXPECT_EQ(g.correct[4], e.right);
        EXPECT_EQ(g.score, e.right ? 32 : 0);
    }
}

TEST(FractionAddSubModel, SubtractionDrawnSmallerFirstIsTurnedRoundAndOnlySubtractionsAre)
{
    // Drawn: 1/10 + 9/10 stays; 2/10 of 50 - 7/10 of 20 turns round; 4 - 4 stays.
    const Model m = started(2, {1, 9, 1, 1, 1, 1, 2, 7, 4, 4}, {10, 10, 10, 10, 10, 10, 50, 20, 30, 40});
    // Tenths, denominator and numerator move together when a pair is turned round: 10/50 - 14/20
    // becomes 14/20 - 10/50. Equal values keep their drawn order, here 12/30 before 16/40, and the
    // addition 1 + 9 keeps its smaller operand first.
    EXPECT_EQ(m.tenths(), (Model::Values{1, 9, 1, 1, 1, 1, 7, 2, 4, 4}));
    EXPECT_EQ(m.denominators(), (Model::Values{10, 10, 10, 10, 10, 10, 20, 50, 30, 40}));
    EXPECT_EQ(m.numerators(), (Model::Values{1, 9, 1, 1, 1, 1, 14, 10, 12, 16}));

    // The turned subtraction is 7/10 - 2/10, so 1/2 is expected.
    const Model::Grading g = m.grade(typed({"1", "1", {}, {}, {}, {}, "1", "2", "0", "0"})).value();
    EXPECT_EQ(g.expected[6], 1.0f);
    EXPECT_EQ(g.expected[7], 2.0f);
    // The first five flags are the problems in row order and the sixth is the question, which was
    // left blank. Three right rows make 3 * 16 = 48.
    EXPECT_EQ(g.correct, (std::array<bool, 6>{true, false, false, true, true, false}));
    EXPECT_EQ(g.score, 48);
}

TEST(FractionAddSubModel, FullMarksAreFiveProblemsAtSixteenAndTheQuestionAtTwenty)
{
    // 9/10 + 8/10, 3/10 + 2/10, 5/10 + 5/10, 9/10 - 1/10, 6/10 - 3/10; 9 of 30 winning tickets.
    const Model m = started(3, {9, 8, 3, 2, 5, 5, 9, 1, 6, 3});
    // The sums are 17, 5 and 10 tenths and the differences 8 and 3, entered as 1 and 7/10, 1/2,
    // 1/1, 4/5 and 3/10.
    const std::array<QString, 10> cells{"7", "10", "1", "2", "1", "1", "4", "5", "3", "10"};
    // Full marks are 5 * 16 + 20 = 100. The question wants the decimal, so 30 costs its 20 points,
    // while .3 and 0.3 both count. Blanking the whole parts costs only the first row, the one sum
    // above one, leaving 84.
    EXPECT_EQ(m.grade(typed(cells, {"1", "", "0"}, ".3")).value().score, 100);
    EXPECT_EQ(m.grade(typed(cells, {"1", "", "0"}, "30")).value().score, 80);
    EXPECT_EQ(m.grade(typed(cells, {"", "", ""}, "0.3")).value().score, 84);
    EXPECT_EQ(m.grade(typed({}, {}, "0.3")).value().score, 20);
}

} // namespace
} // namespace sansu::test
