// The multiplication and division elevator: every draw of every level, the
// exact results and their display, the points, and the worked cases.
#include "elevator/multiply_divide_elevator_model.h"
#include "kernel/exact_number.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

using Model = MultiplyDivideElevatorModel;

// Starts levels from scripted draws and compares thirteen exact results: six products that grow
// from n by multiplying by 2, 3 and so on to 7, then seven quotients that shrink from a dividend
// of 362880 m by dividing by 2, 3 and so on to 8. Expected values are written as decimal text and
// read exactly, so every comparison is for equality, with no tolerance. The fixture's start must
// run before results are read or answers graded, and typed answers follow the order of the
// results, products first.
Exact D(const char* decimal) { return ExactDecimal(decimal); }

std::vector<Exact> Decimals(std::initializer_list<const char*> texts)
{
    std::vector<Exact> out;
    for (const char* t : texts)
        out.push_back(D(t));
    return out;
}

// The answers as a pupil types them, read exactly.
Model::Answers Typed(const std::vector<std::u16string>& texts)
{
    Model::Answers a{};
    // Texts fill the boxes from the first one on. Boxes beyond the last text keep their initial
    // value, and surplus texts are ignored.
    for (std::size_t k = 0; k < texts.size() && k < a.size(); ++k)
        a[k] = ReadExact(texts[k]);
    return a;
}

// Each test gets its own random and model, but may call start several times, because every start
// has to use up exactly the two draws it scripted.
class MultiplyDivideElevatorTest : public ::testing::Test {
protected:
    // Starts a level with the k-th number of n's and of m's range, n drawn first.
    void start(int level, int nIndex, int mIndex)
    {
        const Model::LevelDraw& d = Model::levelDraw(level);
        // The indexes count from 0, and the counts come from the model's own level table. At level
        // 1, index 2 is therefore the number 3.
        random.push(nIndex, d.nCount).push(mIndex, d.mCount);
        model.start(level, random);
        ASSERT_EQ(random.remaining(), 0u);
        ASSERT_EQ(random.overruns, 0);
    }

    std::vector<Exact> products() const { return {model.results().begin(), model.results().begin() + 6}; }
    std::vector<Exact> quotients() const { return {model.results().begin() + 6, model.results().end()}; }

    ScriptedRandom random;
    Model model;
};

TEST_F(MultiplyDivideElevatorTest, Level1WorkedCase)
{
    start(1, 3 - 1, 4 - 1);
    EXPECT_EQ(model.n(), 3);
    EXPECT_EQ(model.m(), 4);
    EXPECT_EQ(products(), Decimals({"6", "18", "72", "360", "2160", "15120"}));
    // The dividend is 4 * 362880, where 362880 is 9!. Dividing by 2 up to 8 in turn removes 8! and
    // leaves 9m, here 36.
    EXPECT_EQ(model.dividend(), 1451520);
    EXPECT_EQ(quotients(), Decimals({"725760", "241920", "60480", "12096", "2016", "288", "36"}));

    start(1, 0, 8);
    EXPECT_EQ(FormatExact(model.dividend()), "3265920") << "the largest dividend, in full";
}

// 2.3 x 2 is 4.6 exactly, and so is every way of typing it; a value one
// ten-millionth off, which single precision would have held, is wrong.
TEST_F(MultiplyDivideElevatorTest, Level2DecimalsAreExact)
{
    // Level 2 starts at 1 and steps by 0.1, so index 13 is 2.3.
    start(2, 23 - 10, 0);
    EXPECT_EQ(model.n(), D("2.3"));
    EXPECT_EQ(products(), Decimals({"4.6", "13.8", "55.2", "276", "1656", "11592"}));
    EXPECT_EQ(model.grade(Typed({u"4.6", u"13.8", u"55.2", u"276", u"1656", u"11592"})).value().score, 50);

    // Full-width characters, outer spaces and a trailing unit must all still read as 4.6. The long
    // value is what a single-precision 4.6 really holds, and 46 stands for a forgotten point.
    struct Case {
        std::u16string typed;
        bool right;
    } const cases[] = {
        {u"4.6", true},   {u"4.60", true},       {u"４．６", true},     {u" 4.6 ", true}, {u"4.6cm", true},
        {u"4.5999999", false}, {u"4.599999904632568", false}, {u"4.7", false}, {u"46", false}, {u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        const ElevatorGrading<Exact> g = model.grade(Typed({c.typed})).value();
        EXPECT_EQ(g.correct[0], c.right);
        EXPECT_EQ(g.score, c.right ? 8 : 0);
    }

    start(2, 0, 23 - 10); // m = 2.3
    EXPECT_EQ(model.dividend(), D("834624"));
    EXPECT_EQ(quotients(), Decimals({"417312", "139104", "34776", "6955.2", "1159.2", "165.6", "20.7"}));
}

TEST_F(MultiplyDivideElevatorTest, PointsPerColumn)
{
    start(1, 3 - 1, 4 - 1);
    const std::u16string p[] = {u"6", u"18", u"72", u"360", u"2160", u"15120"};
    const std::u16string q[] = {u"725760", u"241920", u"60480", u"12096", u"2016", u"288", u"36"};
    // A product earns 8 and the last one 10; a quotient earns 7 and the last one 8. Both columns
    // come to 50: 5 * 8 + 10 and 6 * 7 + 8. Empty texts only hold places, so that p[5] lands in
    // box 5 and q[6] in box 12.
    struct Case {
        const char* what;
        std::vector<std::u16string> typed;
        int score;
    } const cases[] = {
        {"nothing typed: no result is 0", {}, 0},
        {"the products", {p[0], p[1], p[2], p[3], p[4], p[5]}, 50},
        {"the quotients", {u"", u"", u"", u"", u"", u"", q[0], q[1], q[2], q[3], q[4], q[5], q[6]}, 50},
        {"the last product", {u"", u"", u"", u"", u"", p[5]}, 10},
        {"a product", {u"", p[1]}, 8},
        {"a quotient", {u"", u"", u"", u"", u"", u"", u"", q[1]}, 7},
        {"the last quotient 9m", {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", q[6]}, 8},
        {"everything", {p[0], p[1], p[2], p[3], p[4], p[5], q[0], q[1], q[2], q[3], q[4], q[5], q[6]}, 100},
        {"the products in the wrong boxes", {p[1], p[2], p[3], p[4], p[5], p[0]}, 0},
    };
    // Grading leaves the results as they are, so one start serves all the cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.grade(Typed(c.typed)).value().score, c.score);
    }
}

TEST_F(MultiplyDivideElevatorTest, NIsDrawnBeforeM)
{
    // Both level 1 ranges hold nine numbers, so swapped draws would still pass the range checks in
    // start. Only unequal indexes reveal the order.
    start(1, 8, 0);
    EXPECT_EQ(model.n(), 9);
    EXPECT_EQ(model.m(), 1);
}

// Every n and every m of every level: the results are what the pupil computes
// by hand, the red labels show them exactly in at most seven digits, and a
// pupil who types those labels scores 100.
TEST_F(MultiplyDivideElevatorTest, EveryDrawOfEveryLevel)
{
    struct Range {
        const char *nFirst, *nLast, *mFirst, *mLast, *step;
    } const ranges[] = {
        {"1", "9", "1", "9", "1"},
        {"1", "9.8", "1", "2.5", "0.1"},
        {"0.1", "0.98", "0.1", "0.25", "0.01"},
    };
    for (int level = 1; level <= 3; ++level) {
        const Range& range = ranges[level - 1];
        const Model::LevelDraw& d = Model::levelDraw(level);
        for (int i = 0; i < d.nCount; ++i) {
            for (int j = 0; j < d.mCount; ++j) {
                SCOPED_TRACE(::testing::Message() << "level " << level << " n #" << i << " m #" << j);
                start(level, i, j);
                EXPECT_EQ(model.n(), Exact(D(range.nFirst) + i * D(range.step)));
                EXPECT_EQ(model.m(), Exact(D(range.mFirst) + j * D(range.step)));
                // The last index must land on the end of the range, which ties the model's count
                // to this table: 1 + 88 * 0.1 = 9.8 needs 89 numbers.
                if (i == d.nCount - 1) {
                    EXPECT_EQ(model.n(), D(range.nLast));
                }
                if (j == d.mCount - 1) {
                    EXPECT_EQ(model.m(), D(range.mLast));
                }

                // Runs through 2, 6, 24 and on to 5040, so each product is checked directly
                // against n and not against the product before it.
                Exact factor = 1;
                for (int s = 0; s < 6; ++s) {
                    factor *= s + 2;
                    EXPECT_EQ(model.results()[static_cast<std::size_t>(s)], Exact(model.n() * factor));
                }
                EXPECT_EQ(model.dividend(), Exact(model.m() * 362880));
                Exact divided = 1;
                for (int r = 0; r < 7; ++r) {
                    divided *= r + 2;
                    EXPECT_EQ(model.results()[static_cast<std::size_t>(6 + r)], Exact(model.dividend() / divided));
                }
                EXPECT_EQ(model.results().back(), Exact(9 * model.m()));

                // The three given numbers come first, so the result for box k stands at k + 3.
                std::vector<Exact> shown{model.n(), model.m(), model.dividend()};
                shown.insert(shown.end(), model.results().begin(), model.results().end());
                Model::Answers typed{};
                for (std::size_t k = 0; k < shown.size(); ++k) {
                    const std::string text = FormatExact(shown[k]);
                    // Counts every character except the point, so the zeros in 0.98 or at the end
                    // of a whole number take up room too.
                    const auto digits = std::count_if(text.begin(), text.end(), [](char c) { return c != '.'; });
                    // No result may be 0, or an empty box could count as right.
                    EXPECT_GT(shown[k], 0);
                    EXPECT_LE(SignificantDigits(shown[k]), 7) << text;
                    EXPECT_LE(digits, 7) << text;
                    // Widening each char is enough here, as the labels hold plain digits and a
                    // point. The answers graded below are these read-back values, so a label that
                    // lost a digit would cost points.
                    const Exact back = ReadExact(std::u16string(text.begin(), text.end()));
                    EXPECT_EQ(back, shown[k]) << text;
                    if (k >= 3)
                        typed[k - 3] = back;
                }
                EXPECT_EQ(model.grade(typed).value().score, 100);
            }
        }
    }
}

// The sheet of one draw, as a page prints it and a screen reader reads it:
// the products' steps, then the ladder's, each the number above (the answer
// of the step before, below the first), the operation and the step's number;
// the ladder's last divisor and m at its foot follow its last box, shown but
// not read. The instruction of the level drawn heads the sheet.
TEST_F(MultiplyDivideElevatorTest, TheSheetReadsEveryStepAndEndsTheLadderAtItsFoot)
{
    start(1, 3 - 1, 4 - 1);
    const Sheet& sheet = model.sheet();
    ASSERT_EQ(sheet.problems.size(), 13u);
    const Piece times = Piece::sign(u"×");
    const Piece divided = Piece::said(u"わる");
    const Piece above = Piece::said(u"うえの こたえ");
    const struct {
        int k;
        std::u16string title;
        std::vector<Piece> pieces;
        std::u16string sentence, expected;
    } cases[] = {
        {0, u"かけざん 1だんめ", {Piece::number(u"3"), times, Piece::number(u"2")}, u"3 かける 2", u"6"},
        {5, u"かけざん 6だんめ", {above, times, Piece::number(u"7")}, u"うえの こたえ かける 7", u"15120"},
        {6, u"わりざん 1だんめ", {Piece::number(u"1451520"), divided, Piece::number(u"2")}, u"ひゃくよんじゅうごまんせんごひゃくにじゅう わる 2",
         u"725760"},
        {12, u"わりざん 7だんめ",
         {above, divided, Piece::number(u"8"), Piece::unspoken(Piece::box(0)), Piece::unspoken(Piece::number(u"9")),
          Piece::unspoken(Piece::number(u"4"))},
         u"うえの こたえ わる 8", u"36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        const Problem& p = sheet.problems[static_cast<std::size_t>(c.k)];
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(p.pieces, c.pieces);
        EXPECT_EQ(ProblemSentence(p), c.sentence);
        ASSERT_EQ(p.answers.size(), 1u);
        EXPECT_EQ(p.answers[0].expected, c.expected);
        EXPECT_EQ(p.points, Model::points(c.k));
    }
    ASSERT_EQ(sheet.sections.size(), 2u);
    EXPECT_EQ(sheet.sections[0].heading, u"上から下に かけ算、 わり算をしてください！　");
    EXPECT_EQ(sheet.sections[0].problems, 6);

    // Decimals are shown and expected as exact decimals, under the level's own instruction.
    start(2, 23 - 10, 23 - 10);
    EXPECT_EQ(model.sheet().problems[0].pieces.front(), Piece::number(u"2.3"));
    EXPECT_EQ(model.sheet().problems[0].answers[0].expected, u"4.6");
    EXPECT_EQ(model.sheet().problems[12].answers[0].expected, u"20.7");
    EXPECT_EQ(model.sheet().sections[0].heading, u"上から下に　小数の　かけ算、わり算を　してください！　");
}

} // namespace
} // namespace sansu::test
