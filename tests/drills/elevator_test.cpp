// The addition and subtraction elevator with scripted draws: the columns, the
// expected results, the points and the level ranges.
#include "elevator/add_subtract_elevator_model.h"
#include "elevator/elevator_chain.h"
#include "kernel/format_number.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace sansu::test {
namespace {

using Model = AddSubtractElevatorModel;
using Side = Model::Side;
using Op = ElevatorOperation;
using Column = std::array<float, 6>;

// How many values level 1 can draw: offsets 0 to 98, which become n from 1 to 99 once 1 is added.
constexpr int kLevel1Count = 99; // RandomInt(99) + 1

// Fixture whose script and model persist through one test body, so a test can start the model
// several times. Each start has to use up its own two draws, or the leftovers would feed the next
// one.
class ElevatorModelTest : public ::testing::Test {
protected:
    // Starts with the left column's n drawn first, then the right one's.
    void start(Op op, int level, int countForLevel, int left, int right, int firstForLevel)
    {
        // The script holds zero-based offsets, so the level's first value is taken off: at level
        // 2, where n begins at 101, a left n of 101 is pushed as 0. Left goes in before right
        // because the model draws in that order.
        random.push(left - firstForLevel, countForLevel).push(right - firstForLevel, countForLevel);
        model.start(op, level, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
    }
    void startLevel1(Op op, int left, int right) { start(op, 1, kLevel1Count, left, right, 1); }

    // The expected answers of both columns, as typed by a pupil who gets them all.
    static Model::Answers answersOf(const Column& left, const Column& right)
    {
        Model::Answers a{};
        for (std::size_t s = 0; s < 6; ++s) {
            // One flat array holds both columns: steps 0 to 5 are the left column and 6 to 11 the
            // right one.
            a[s] = left[s];
            a[6 + s] = right[s];
        }
        return a;
    }

    ScriptedRandom random;
    Model model;
};

TEST_F(ElevatorModelTest, BothOperationsGiveTheColumnsOfTheirNumbers)
{
    struct Case {
        Op op;
        int left, right;
        // An addition starts at n itself and runs from 2n to 7n. A subtraction starts at 6n, so
        // that six steps end on exactly 0: for n = 7 the top is 42 and the results go 35, 28, 21,
        // 14, 7, 0.
        float topLeft, topRight;
        Column expectedLeft, expectedRight;
    } const cases[] = {
        {Op::Add, 7, 12, 7, 12, {14, 21, 28, 35, 42, 49}, {24, 36, 48, 60, 72, 84}},
        {Op::Subtract, 7, 12, 42, 72, {35, 28, 21, 14, 7, 0}, {60, 48, 36, 24, 12, 0}},
        {Op::Add, 99, 1, 99, 1, {198, 297, 396, 495, 594, 693}, {2, 3, 4, 5, 6, 7}},
        {Op::Subtract, 99, 1, 594, 6, {495, 396, 297, 198, 99, 0}, {5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.op == Op::Add ? "add " : "subtract ") << c.left << " " << c.right);
        startLevel1(c.op, c.left, c.right);
        EXPECT_EQ(model.operation(), c.op);
        EXPECT_EQ(model.step(Side::Left), static_cast<float>(c.left));
        EXPECT_EQ(model.step(Side::Right), static_cast<float>(c.right));
        EXPECT_EQ(model.top(Side::Left), c.topLeft);
        EXPECT_EQ(model.top(Side::Right), c.topRight);

        const ElevatorGrading<float> g = model.grade(answersOf(c.expectedLeft, c.expectedRight)).value();
        ASSERT_EQ(g.expected.size(), 12u);
        for (std::size_t s = 0; s < 6; ++s) {
            EXPECT_EQ(g.expected[s], c.expectedLeft[s]) << "left step " << s + 1;
            EXPECT_EQ(g.expected[6 + s], c.expectedRight[s]) << "right step " << s + 1;
        }
        // Five results at 8 and one at 10 make 50 a column, 100 for both.
        EXPECT_EQ(g.score, 100);
    }
}

// Each result is worth 8, the last of a column 10; in subtraction the last
// result (0, which an empty box matches) counts only with the one above it.
TEST_F(ElevatorModelTest, PointsPerResultAndTheLastStepOfASubtraction)
{
    const Column add7{14, 21, 28, 35, 42, 49};
    const Column sub7{35, 28, 21, 14, 7, 0};
    const Column add12{24, 36, 48, 60, 72, 84};
    const Column sub12{60, 48, 36, 24, 12, 0};
    const Column empty{};
    struct Case {
        const char* what;
        Op op;
        Column left, right;
        // Scores add up per step: with the fifth result wrong, the four above it give 4 x 8 = 32
        // and the right sixth adds nothing; fifth and sixth alone give 8 + 10 = 18; a full column
        // and one more step give 50 + 8 = 58. Matching is by position, so sums typed into a
        // subtraction score 0 even though 14, 21, 28 and 35 occur in both columns.
        int score;
    } const cases[] = {
        {"addition, nothing typed", Op::Add, empty, empty, 0},
        {"subtraction, nothing typed: the last 0 needs the n above it", Op::Subtract, empty, empty, 0},
        {"subtraction, fifth wrong and sixth 0", Op::Subtract, {35, 28, 21, 14, 8, 0}, empty, 32},
        {"subtraction, only fifth and sixth right", Op::Subtract, {0, 0, 0, 0, 7, 0}, empty, 18},
        {"subtraction, fifth right and sixth wrong", Op::Subtract, {35, 28, 21, 14, 7, 1}, empty, 40},
        {"addition, only the last: no such condition", Op::Add, {0, 0, 0, 0, 0, 49}, empty, 10},
        {"addition, left full and one step right", Op::Add, add7, {24, 0, 0, 0, 0, 0}, 58},
        {"subtraction, right column only", Op::Subtract, empty, sub12, 50},
        {"addition answers to a subtraction", Op::Subtract, add7, add12, 0},
        {"subtraction, both full", Op::Subtract, sub7, sub12, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startLevel1(c.op, 7, 12);
        EXPECT_EQ(model.grade(answersOf(c.left, c.right)).value().score, c.score);
    }
}

TEST_F(ElevatorModelTest, TheLastStepOfASubtractionIsMarkedOnlyWithTheStepAboveIt)
{
    startLevel1(Op::Subtract, 7, 12);
    // Only the left fifth result is wrong, 6 instead of 7; the right column is complete.
    Model::Answers typed = answersOf({35, 28, 21, 14, 6, 0}, {60, 48, 36, 24, 12, 0});
    const ElevatorGrading<float> g = model.grade(typed).value();
    EXPECT_FALSE(g.correct[4]);
    EXPECT_FALSE(g.correct[5]) << "0 is the right result, but the 7 above it is missing";
    // Indexes 10 and 11 are the right column's fifth and sixth steps. They still count, so the
    // condition looks at the step above in the same column and not at the other column's mistake.
    EXPECT_TRUE(g.correct[10]);
    EXPECT_TRUE(g.correct[11]);
    EXPECT_EQ(g.expected[5], 0.0f) << "the red label still shows the result";
}

TEST_F(ElevatorModelTest, EachLevelDrawsFromItsRange)
{
    struct Case {
        // The count is last - first + 1, for example 909999 - 10001 + 1 = 899999 at level 3. The
        // two draws pushed below are therefore offset 0 and offset count - 1, the two ends of the
        // range.
        int level, count, first, last;
    } const cases[] = {
        {1, 99, 1, 99},
        {2, 899, 101, 999},
        {3, 899999, 10001, 909999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The smallest number on the left, the largest on the right.
        start(Op::Add, c.level, c.count, c.first, c.last, c.first);
        EXPECT_EQ(model.step(Side::Left), static_cast<float>(c.first));
        EXPECT_EQ(model.step(Side::Right), static_cast<float>(c.last));
    }
}

TEST_F(ElevatorModelTest, TheLargestLevel3ResultIsExactAndShownInFull)
{
    // The largest sum is 7 x 909999 = 6369993. That is below 2^24 = 16777216, up to which a float
    // holds every whole number exactly, so the results can be compared with ==.
    start(Op::Add, 3, 899999, 909999, 909999, 10001);
    Model::Answers typed{};
    typed[5] = 6369993;
    // Between 2^22 and 2^23 neighbouring floats are 0.5 apart, so this value stays distinct from
    // 6369993 even in single precision.
    typed[11] = 6369993.5; // one half more is another number
    const ElevatorGrading<float> g = model.grade(typed).value();
    EXPECT_EQ(g.expected[5], 6369993.0f);
    EXPECT_EQ(FormatSingle(g.expected[5]), "6369993");
    EXPECT_EQ(FormatSingle(g.expected[4]), "5459994");
    // Only the left column's last step earns its 10. In an addition it needs no right answer above
    // it, and the ten untouched boxes hold 0, which matches no sum.
    EXPECT_EQ(g.score, 10);

    start(Op::Subtract, 3, 899999, 909999, 10001, 10001);
    // A subtraction's largest number is its top, 6 x 909999 = 5459994.
    EXPECT_EQ(FormatSingle(model.top(Side::Left)), "5459994");
    const ElevatorGrading<float> sub = model.grade(answersOf({4549995, 3639996, 2729997, 1819998, 909999, 0},
                                                      {50005, 40004, 30003, 20002, 10001, 0})).value();
    EXPECT_EQ(sub.score, 100);
}

// The sheet of one draw of each operation, as a page prints it and a screen
// reader reads it: the left column's steps, then the right one's, each the
// number above (the answer of the step before, below the first), the sign
// and n; the expected answers are those Grade shows, and Grade keeps the
// operation drawn whatever is chosen when it is pressed.
TEST_F(ElevatorModelTest, TheSheetReadsEveryStepOfTheOperationDrawn)
{
    const struct {
        int operation;
        std::u16string name, sign, top;
        std::vector<std::u16string> left;
    } cases[] = {
        {0, u"たし算", u"＋", u"7", {u"14", u"21", u"28", u"35", u"42", u"49"}},
        {1, u"ひき算", u"－", u"42", {u"35", u"28", u"21", u"14", u"7", u"0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        random.push(7 - 1, kLevel1Count).push(12 - 1, kLevel1Count);
        // This start takes a Choice, where operation 0 is the addition and 1 the subtraction. The
        // same model serves both cases, so the second start must replace the whole sheet of the
        // first.
        model.start(Choice{.level = 1, .operation = c.operation}, random);
        const Sheet& sheet = model.sheet();
        EXPECT_EQ(sheet.operation, c.name);
        ASSERT_EQ(sheet.problems.size(), 12u);
        const Piece sign = Piece::sign(c.sign);
        for (int s = 0; s < 6; ++s) {
            const Problem& p = sheet.problems[static_cast<std::size_t>(s)];
            // Adding s to the character '1' gives the digits 1 to 6, which works because a column
            // has fewer than ten steps.
            EXPECT_EQ(p.title, u"ひだり " + std::u16string(1, static_cast<char16_t>(u'1' + s)) + u"だんめ");
            // Only the first step can print the number above it. Further down that number is the
            // result asked for one step earlier, so printing it would give the answer away.
            const Piece above = s == 0 ? Piece::number(c.top) : Piece::said(u"うえの こたえ");
            EXPECT_EQ(p.pieces, (std::vector<Piece>{above, sign, Piece::number(u"7")})) << s;
            ASSERT_EQ(p.answers.size(), 1u);
            EXPECT_EQ(p.answers[0].expected, c.left[static_cast<std::size_t>(s)]) << s;
            EXPECT_EQ(p.points, Model::points(s));
        }
        EXPECT_EQ(ProblemSentence(sheet.problems[0]), c.top + u" " + SpokenSign(c.sign) + u" 7");
        // Problem 7 is the right column's second step, so it refers to the answer above and uses
        // that column's n, 12.
        EXPECT_EQ(ProblemSentence(sheet.problems[7]), u"うえの こたえ " + SpokenSign(c.sign) + u" 12");
        EXPECT_EQ(sheet.problems[6].title, u"みぎ 1だんめ");

        // Grade with the other operation chosen: the sheet's answers still score.
        std::vector<std::u16string> typed;
        // One text per problem, left column first, in the order of the sheet's problems.
        for (const Problem& p : sheet.problems)
            typed.push_back(p.answers[0].expected);
        // 1 - operation swaps 0 and 1. If grading followed this choice instead of the drawn
        // operation, the typed results would no longer match.
        ASSERT_TRUE(model.grade(Choice{.level = 1, .operation = 1 - c.operation}, typed));
        EXPECT_EQ(model.sheet().score, 100);
        EXPECT_EQ(model.sheet().operation, c.name);
    }
}

TEST(ElevatorChain, EachStepWorksOnTheResultAboveIt)
{
    // Each operand yields one result and the top itself is not among them: 7 + 7 = 14, 14 + 7 =
    // 21, 21 + 7 = 28.
    const ElevatorColumn<float> sums{.top = 7, .operands = {7, 7, 7}};
    EXPECT_EQ(ElevatorResults(sums, ElevatorOperation::Add), (std::vector<float>{14, 21, 28}));

    // Operands may differ from step to step: 2.3 x 2 = 4.6, then 4.6 x 3 = 13.8. A binary float
    // cannot hold 2.3 exactly, hence the Exact type for this comparison.
    const ElevatorColumn<Exact> exact{.top = ExactDecimal("2.3"), .operands = {2, 3}};
    EXPECT_EQ(ElevatorResults(exact, ElevatorOperation::Multiply),
              (std::vector<Exact>{ExactDecimal("4.6"), ExactDecimal("13.8")}));

    // The quotients run 417312, 139104, 34776, 6955.2, 1159.2, 165.6 and 20.7. The fourth division
    // is the first to leave the whole numbers, and the decimals must then carry through three more
    // steps without rounding.
    const ElevatorColumn<Exact> ladder{.top = ExactDecimal("834624"), .operands = {2, 3, 4, 5, 6, 7, 8}};
    EXPECT_EQ(ElevatorResults(ladder, ElevatorOperation::Divide).back(), ExactDecimal("20.7"));
}

} // namespace
} // namespace sansu::test
