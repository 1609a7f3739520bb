// The hundred-square game's numbers and grading, with scripted draws.
#include "hundred/hundred_square_model.h"
#include "kernel/format_number.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

using Model = HundredSquareModel;
constexpr int kSize = Model::kSize;

// A board of typed texts read as numbers; every box holds `value` unless empty.
Model::Typed allTyped(std::optional<double> value)
{
    Model::Typed typed;
    for (auto& row : typed)
        row.fill(value);
    return typed;
}

Model::Numbers numbers(std::initializer_list<float> first)
{
    Model::Numbers n{};
    std::copy(first.begin(), first.end(), n.begin());
    return n;
}

// The numbers each operation and level draws, lowest and highest, as the
// pupil's board shows them. Division draws a quotient and a row number.
struct DrawCase {
    Operation operation;
    int level;
    int firstLow, firstHigh; // column number, or the quotient for division
    int rowLow, rowHigh;
};

constexpr DrawCase kDrawCases[] = {
    {Operation::Addition, 1, 1, 199, 1, 99},
    {Operation::Addition, 2, 101, 499, 101, 499},
    {Operation::Addition, 3, 101, 999, 101, 999},
    {Operation::Subtraction, 1, 101, 399, 1, 99},
    {Operation::Subtraction, 2, 301, 599, 1, 249},
    {Operation::Subtraction, 3, 501, 999, 1, 499},
    {Operation::Multiplication, 1, 1, 99, 1, 9},
    {Operation::Multiplication, 2, 1, 99, 1, 99},
    {Operation::Multiplication, 3, 1, 399, 1, 249},
    {Operation::Division, 1, 11, 19, 2, 9},
    {Operation::Division, 2, 20, 38, 2, 19},
    {Operation::Division, 3, 50, 98, 1, 49},
};

// Index i draws the highest value when i is even, the lowest when odd.
int pick(int i, int low, int high) { return i % 2 == 0 ? high : low; }

TEST(HundredSquareModel, DrawsEachOperationAndLevelFromItsRangeInOrder)
{
    for (const DrawCase& d : kDrawCases) {
        SCOPED_TRACE(testing::Message() << "operation " << static_cast<int>(d.operation) << " level " << d.level);
        const int firstN = d.firstHigh - d.firstLow + 1;
        const int rowN = d.rowHigh - d.rowLow + 1;
        ScriptedRandom random;
        if (d.operation == Operation::Division) {
            for (int i = 0; i < kSize; ++i) {
                random.push(pick(i, d.firstLow, d.firstHigh) - d.firstLow, firstN);
                random.push(pick(i + 1, d.rowLow, d.rowHigh) - d.rowLow, rowN);
            }
        } else {
            for (int i = 0; i < kSize; ++i)
                random.push(pick(i, d.firstLow, d.firstHigh) - d.firstLow, firstN);
            for (int i = 0; i < kSize; ++i)
                random.push(pick(i + 1, d.rowLow, d.rowHigh) - d.rowLow, rowN);
        }
        Model model;
        model.start(d.operation, d.level, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        for (int i = 0; i < kSize; ++i) {
            const float first = static_cast<float>(pick(i, d.firstLow, d.firstHigh));
            const float row = static_cast<float>(pick(i + 1, d.rowLow, d.rowHigh));
            EXPECT_EQ(model.rowNumbers()[i], row) << i;
            EXPECT_EQ(model.columnNumbers()[i], d.operation == Operation::Division ? first * row : first) << i;
        }
    }
}

// The examples a teacher would check by hand, one box each.
struct BoxCase {
    Operation operation;
    float column, row;
    float expected;
};

constexpr BoxCase kBoxCases[] = {
    {Operation::Addition, 150, 99, 249},
    {Operation::Subtraction, 301, 249, 52},
    {Operation::Multiplication, 399, 249, 99351},
    {Operation::Division, 96, 6, 16},
    {Operation::Division, 96, 9, 10}, // remainder 6 dropped
    {Operation::Division, 96, 7, 13},
    {Operation::Division, 4802, 1, 4802},
    {Operation::Division, 2.5f, 1.5f, 1}, // rounded to 2 and 2, ties to even
    {Operation::Division, 3.5f, 1, 4},
};

TEST(HundredSquareModel, CombinesColumnAndRowNumbers)
{
    for (const BoxCase& b : kBoxCases)
        EXPECT_EQ(Model::combine(b.operation, b.column, b.row), b.expected) << b.column << " by " << b.row;
}

TEST(HundredSquareModel, DivisionDrawsPairsThatDivideEvenlyAndDropsRemaindersElsewhere)
{
    // Level 1: quotient 16 over 6 gives the column 96; rows 9 and 7 follow.
    ScriptedRandom random;
    const int pairs[kSize][2] = {{16, 6}, {11, 9}, {13, 7}, {19, 2}, {12, 3}, {14, 4}, {15, 5}, {17, 8}, {18, 9}, {11, 2}};
    for (const auto& p : pairs) {
        random.push(p[0] - 11, 9);
        random.push(p[1] - 2, 8);
    }
    Model model;
    model.start(Operation::Division, 1, random);
    ASSERT_EQ(random.remaining(), 0u);
    ASSERT_EQ(model.columnNumbers()[0], 96.0f);

    Model::Typed typed = allTyped(std::nullopt);
    typed[0][0] = 16.0;
    typed[1][0] = 10.0;    // 96 / 9, remainder 6 dropped
    typed[2][0] = 13.0;    // 96 / 7, remainder 5 dropped
    typed[1][1] = 11.0;    // 99 / 9 on the diagonal
    typed[2][1] = 99.0 / 7; // the quotient with its fraction is wrong
    const Model::Grading g = model.grade(Operation::Division, typed).value();
    EXPECT_TRUE(g.correct[0][0]);
    EXPECT_TRUE(g.correct[1][0]);
    EXPECT_TRUE(g.correct[2][0]);
    EXPECT_TRUE(g.correct[1][1]);
    EXPECT_FALSE(g.correct[2][1]);
    EXPECT_EQ(model.cellAnswer(2, 1), 14.0f);
    for (int i = 0; i < kSize; ++i)
        EXPECT_EQ(model.cellAnswer(i, i), static_cast<float>(pairs[i][0])) << i;

    // Level 3 with a row number of 1: that row repeats the column numbers.
    ScriptedRandom random3;
    for (int i = 0; i < kSize; ++i) {
        random3.push(48 - i, 49); // quotients 98 .. 89
        random3.push(i == 4 ? 0 : 48, 49); // row 4 is 1, the others 49
    }
    model.start(Operation::Division, 3, random3);
    ASSERT_EQ(random3.remaining(), 0u);
    EXPECT_EQ(model.rowNumbers()[4], 1.0f);
    model.grade(Operation::Division, allTyped(std::nullopt)).value();
    for (int c = 0; c < kSize; ++c)
        EXPECT_EQ(model.cellAnswer(4, c), model.columnNumbers()[c]) << c;
    EXPECT_EQ(model.cellAnswer(0, 4), 1.0f); // column 4 is 94 * 1 over row 0, 49
}

TEST(HundredSquareModel, GradesAFullBoardAndKeepsTheExpectedValues)
{
    Model model;
    model.setNumbers(numbers({150, 7, 1}), numbers({99, 3}));
    Model::Typed typed = allTyped(std::nullopt);
    typed[0][0] = 249.0;
    typed[0][1] = 106.0;  // 7 + 99
    typed[1][0] = 152.0;  // 150 + 3 would be 153
    typed[1][1] = 10.0;
    const Model::Grading g = model.grade(Operation::Addition, typed).value();
    EXPECT_TRUE(g.correct[0][0]);
    EXPECT_TRUE(g.correct[0][1]);
    EXPECT_FALSE(g.correct[1][0]);
    EXPECT_TRUE(g.correct[1][1]);
    EXPECT_EQ(g.score, 3);
    EXPECT_EQ(model.cellAnswer(1, 0), 153.0f);
    EXPECT_EQ(model.cellAnswer(9, 2), 1.0f); // column 1 plus row 0
}

TEST(HundredSquareModel, GradesByTheOperationChosenAtGradeNotAtStart)
{
    ScriptedRandom random;
    for (int i = 0; i < kSize; ++i)
        random.push(i + 10, 199); // columns 11 .. 20
    for (int i = 0; i < kSize; ++i)
        random.push(i, 99); // rows 1 .. 10
    Model model;
    model.start(Operation::Addition, 1, random);
    ASSERT_EQ(random.remaining(), 0u);

    Model::Typed typed = allTyped(std::nullopt);
    typed[2][4] = 15.0 * 3.0;  // a product: right
    typed[3][4] = 15.0 + 4.0;  // a sum: now wrong
    const Model::Grading g = model.grade(Operation::Multiplication, typed).value();
    EXPECT_TRUE(g.correct[2][4]);
    EXPECT_FALSE(g.correct[3][4]);
    EXPECT_EQ(g.score, 1);
    EXPECT_EQ(model.cellAnswer(3, 4), 60.0f);
}

TEST(HundredSquareModel, StartSetsTheExpectedValuesBackToZero)
{
    ScriptedRandom random;
    Model model;
    model.setNumbers(numbers({5}), numbers({2}));
    model.grade(Operation::Multiplication, allTyped(std::nullopt)).value();
    ASSERT_EQ(model.cellAnswer(0, 0), 10.0f);
    model.start(Operation::Addition, 1, random);
    EXPECT_EQ(model.cellAnswer(0, 0), 0.0f);
}

// Where a box expects 0, reading as 0 is not always enough: under addition
// and subtraction the box must also hold some text.
struct ZeroCase {
    Operation operation;
    float column, row; // every column and every row
    std::optional<double> typed; // the same in every box
    std::int16_t score;
};

constexpr ZeroCase kZeroCases[] = {
    {Operation::Addition, 0, 0, std::nullopt, 0},
    {Operation::Addition, 0, 0, 0.0, 100},
    {Operation::Subtraction, 7, 7, std::nullopt, 0},
    {Operation::Subtraction, 7, 7, 0.0, 100},
    {Operation::Multiplication, 0, 7, std::nullopt, 100}, // empty reads as 0 and counts
    {Operation::Multiplication, 0, 7, 0.0, 100},
    {Operation::Division, 3, 7, std::nullopt, 100},
};

TEST(HundredSquareModel, AnEmptyBoxIsWrongInAdditionAndSubtractionEvenWhereZeroIsExpected)
{
    for (const ZeroCase& z : kZeroCases) {
        Model model;
        Model::Numbers columns{};
        Model::Numbers rows{};
        columns.fill(z.column);
        rows.fill(z.row);
        model.setNumbers(columns, rows);
        const Model::Grading g = model.grade(z.operation, allTyped(z.typed)).value();
        EXPECT_EQ(model.cellAnswer(4, 7), 0.0f);
        EXPECT_EQ(g.score, z.score) << static_cast<int>(z.operation) << (z.typed ? " typed 0" : " empty");
    }
}

TEST(HundredSquareModel, ComparesInSinglePrecision)
{
    Model model;
    model.setNumbers(numbers({99}), numbers({9}));
    Model::Typed typed = allTyped(std::nullopt);
    typed[0][0] = 891.00000001; // rounds to the Single 891
    typed[0][1] = 9.5;          // 0 / 9 is 0, not 9.5
    const Model::Grading g = model.grade(Operation::Multiplication, typed).value();
    EXPECT_TRUE(g.correct[0][0]);
    EXPECT_FALSE(g.correct[0][1]);
}

std::u16string u16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }
std::u16string shown(float value) { return u16(FormatSingle(value)); }

// The sheet of a board drawn: every box reads as its column's number, the
// operation's sign and its row's number, and expects their answer as Grade
// writes it, under the window's instruction for the operation.
struct SheetCase {
    Operation operation;
    int level;
    const char16_t* sign;
    const char16_t* heading;
    const char16_t* name;
};

constexpr SheetCase kSheetCases[] = {
    {Operation::Addition, 1, u"＋", u"みどり色のカズと き色のカズを たしてください。", u"たし算"},
    {Operation::Subtraction, 2, u"－", u"みどりのカズからき色のカズを ひいてください。", u"ひき算"},
    {Operation::Multiplication, 3, u"×", u"みどり色のカズと き色のカズを かけてください。", u"かけ算"},
    {Operation::Division, 1, u"÷", u" わり算 、 答えだけ\u3000あまりはいらないよ！\u3000", u"わり算"},
    {Operation::Division, 2, u"÷", u"  わり算 、答えだけ\u3000あまりはいらない！", u"わり算"},
};

TEST(HundredSquareModel, TheSheetReadsEachBoxAsItsColumnTheSignAndItsRow)
{
    for (const SheetCase& k : kSheetCases) {
        SCOPED_TRACE(testing::Message() << "operation " << static_cast<int>(k.operation) << " level " << k.level);
        ScriptedRandom random;
        random.fillWith(0.37f);
        for (int i = 0; i < 2 * kSize; ++i)
            random.pushUnit(static_cast<float>(i) / 20.0f + 0.01f); // every number its own
        Model model;
        model.start({.level = k.level, .operation = static_cast<int>(k.operation)}, random);
        const Sheet& sheet = model.sheet();
        ASSERT_EQ(sheet.problems.size(), 100u);
        ASSERT_EQ(sheet.sections.size(), 1u);
        EXPECT_EQ(sheet.sections[0].heading, k.heading);
        EXPECT_EQ(sheet.sections[0].columns, 10);
        EXPECT_EQ(sheet.operation, k.name);
        EXPECT_EQ(sheet.most, 100);
        for (const auto& [r, c] : {std::pair{0, 0}, {2, 7}, {9, 9}, {9, 0}}) {
            const Problem& p = sheet.problems[static_cast<std::size_t>(r * kSize + c)];
            const std::u16string column = shown(model.columnNumbers()[c]);
            const std::u16string row = shown(model.rowNumbers()[r]);
            EXPECT_EQ(p.title, u16(std::to_string(r + 1)) + u"ぎょう " + u16(std::to_string(c + 1)) + u"れつ");
            EXPECT_EQ(p.pieces, (std::vector<Piece>{Piece::number(column), Piece::sign(k.sign), Piece::number(row)}));
            EXPECT_EQ(ProblemSentence(p), column + u" " + SpokenSign(k.sign) + u" " + row);
            EXPECT_EQ(p.answers[0].expected,
                      shown(Model::combine(k.operation, model.columnNumbers()[c], model.rowNumbers()[r])));
        }
    }
}

// Grade goes by the operation chosen then: the boxes expect its answers and
// the sheet takes its name, while the problems still read as drawn. A text
// exactly empty is no answer; a blank is read as 0.
TEST(HundredSquareModel, TheSheetIsGradedByTheOperationChosenAtGrade)
{
    Model model;
    model.setNumbers(numbers({12, 0}), numbers({3, 0}), Operation::Addition);
    std::vector<std::u16string> typed(100);
    typed[0] = u"36";  // 12 x 3
    typed[1] = u"15";  // 12 + 3: wrong now
    typed[kSize + 1] = u" "; // 0 x 0, a blank
    const Choice now{.level = 1, .operation = static_cast<int>(Operation::Multiplication)};
    ASSERT_TRUE(model.grade(now, typed));
    const Sheet& sheet = model.sheet();
    EXPECT_EQ(sheet.operation, u"かけ算");
    EXPECT_EQ(sheet.choice.operation, static_cast<int>(Operation::Addition)) << "the choice it was drawn with";
    EXPECT_EQ(sheet.problems[0].pieces[1], Piece::sign(u"＋"));
    EXPECT_EQ(sheet.problems[0].answers[0].expected, u"36");
    EXPECT_EQ(sheet.problems[0].right, true);
    EXPECT_EQ(sheet.problems[1].right, false);
    EXPECT_EQ(sheet.problems[1].answers[0].expected, u"0"); // 0 x 3
    EXPECT_EQ(sheet.problems[1].answers[0].typed, u"15");
    EXPECT_EQ(sheet.score, 99) << "the other boxes expect 0, which an empty box is under multiplication";

    // Under addition the blank box is right where 0 is expected and the empty one is not.
    ASSERT_TRUE(model.grade({.level = 1, .operation = 0}, typed));
    EXPECT_EQ(sheet.operation, u"たし算");
    EXPECT_EQ(sheet.problems[kSize + 1].right, true);
    EXPECT_EQ(sheet.problems[kSize + 2].right, false) << "0 + 0 left empty";
    EXPECT_EQ(sheet.score, 1);
}

} // namespace
} // namespace sansu::test
