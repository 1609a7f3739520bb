// Form15 through the real window: the board, Start, Grade, red corrections,
// the score and moving around the board with the keyboard.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>
#include <QRegularExpression>

namespace sansu::test {
namespace {

constexpr int kSize = 10;
const QColor kDarkBlue(0x00, 0x00, 0x40);
const QColor kRed(0xFF, 0x00, 0x00);

// Rows are counted from 1 in the control names and columns from 0: boxName(2, 4) gives Text3(4),
// the third row's fifth box.
QString boxName(int row, int column) { return ArrayName(QStringLiteral("Text%1").arg(row + 1), column); }

class HundredSquareFormTest : public ProgramFixture {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use form without
    // checking it again.
    void SetUp() override
    {
        form = open("Form15");
        ASSERT_NE(form, nullptr);
    }

    // Addition at level 1: columns 101 .. 110, rows 1 .. 10.
    void startAddition()
    {
        // Each push gives a zero-based draw and the size of its range, and the board shows one
        // more than the draw: 100 of 199 becomes the heading 101. Start draws the ten columns
        // before the ten rows, so the script has to keep that order.
        for (int c = 0; c < kSize; ++c)
            random.push(100 + c, 199);
        for (int r = 0; r < kSize; ++r)
            random.push(r, 99);
        click(form, "Command1");
        // Nothing may be left in the script, or the headings would not be the ones the tests
        // calculate with.
        ASSERT_EQ(random.remaining(), 0u);
    }

    // The box is looked up through form on each call, so it stays right after a test has pointed
    // form at a newly opened window.
    QLineEdit* cell(int row, int column) { return find<QLineEdit>(form, boxName(row, column)); }
    static QColor textColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }

    QWidget* form = nullptr;
};

TEST_F(HundredSquareFormTest, OpensFromTheSecondMenuPageWithTheOpeningPrompt)
{
    EXPECT_EQ(find<QPushButton>(form, "Command2")->text(), QStringLiteral("やめる"));
    click(form, "Command2"); // back to the menu page
    settle();
    // The window from SetUp must be gone first; otherwise the menu button could just bring it
    // forward and nothing would be learnt about opening. The old form pointer is not used again
    // before it is replaced below.
    ASSERT_EQ(window("Form15"), nullptr);
    click(window("Form2"), "Command1(5)");
    form = window("Form15");
    ASSERT_NE(form, nullptr);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tolva  6年生の 百ますゲーム"));
    EXPECT_EQ(text(form, "Label3"),
              QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。                  "
                             "レベル\u3000を えらんで\u3000   つぎに かいし をおしてね"));
    EXPECT_EQ(text(form, "Label6"), QStringLiteral("六年生 の 百ますゲーム"));
    EXPECT_TRUE(find<QRadioButton>(form, "Option1")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(form, "Option5")->isChecked()); // the level frame keeps its own choice
    EXPECT_EQ(text(form, "Label1(10)"), QString());
    EXPECT_EQ(text(form, "Label2(9)"), QString());
    // Before the first Start the top left box has red text and its neighbour does not. Start turns
    // the text of all the boxes dark blue.
    EXPECT_EQ(textColour(cell(0, 0)), kRed);
    EXPECT_NE(textColour(cell(0, 1)), kRed);
    // The anchored pattern takes Text1 to Text10 with a one-digit column, 10 x 10 = 100 boxes, and
    // passes over other names such as Text11(0).
    EXPECT_EQ(form->findChildren<QLineEdit*>(QRegularExpression("^Text([1-9]|10)\\(\\d\\)$")).size(), 100);
}

TEST_F(HundredSquareFormTest, StartShowsTheSignPromptAndNumbersOfTheOperation)
{
    struct Case {
        const char* option;
        int level;
        QString corner, prompt;
    };
    // Division is listed twice because its prompt is worded differently at levels 1 and 3.
    const Case cases[] = {
        {"Option1", 1, QStringLiteral("＋"), QStringLiteral("みどり色のカズと き色のカズを たしてください。")},
        {"Option2", 2, QStringLiteral("－"), QStringLiteral("みどりのカズからき色のカズを ひいてください。")},
        {"Option3", 3, QStringLiteral("×"), QStringLiteral("みどり色のカズと き色のカズを かけてください。")},
        {"Option4", 1, QStringLiteral("÷"), QStringLiteral(" わり算 、 答えだけ\u3000あまりはいらないよ！\u3000")},
        {"Option4", 3, QStringLiteral("÷"), QStringLiteral("  わり算 、答えだけ\u3000あまりはいらない！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        random.pushUnit(0.5f); // the first draw; the rest fall back to the lowest number
        find<QRadioButton>(form, c.option)->setChecked(true);
        // Levels 1 to 3 are the buttons Option5 to Option7, so level 2 checks Option6.
        find<QRadioButton>(form, QStringLiteral("Option%1").arg(4 + c.level))->setChecked(true);
        click(form, "Command1");
        EXPECT_EQ(text(form, "Label1(10)"), c.corner);
        EXPECT_EQ(text(form, "Label3"), c.prompt);
        // Index 9 is the last heading in each direction, while Label1(10) is the corner that holds
        // the sign.
        EXPECT_FALSE(text(form, "Label1(9)").isEmpty());
        EXPECT_FALSE(text(form, "Label2(9)").isEmpty());
    }
}

TEST_F(HundredSquareFormTest, GradeCorrectsWrongBoxesInRedAndASecondGradeScoresFull)
{
    type(form, "Text1(0)", "left over"); // Start empties every box
    startAddition();
    EXPECT_EQ(text(form, "Label1(0)"), "101");
    EXPECT_EQ(text(form, "Label2(9)"), "10");
    EXPECT_EQ(form->focusWidget(), cell(0, 0));
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) {
            ASSERT_EQ(cell(r, c)->text(), QString());
            ASSERT_EQ(textColour(cell(r, c)), kDarkBlue);
        }

    // Every box first gets its right sum: column c shows 101 + c and row r shows 1 + r, so row 2,
    // column 4 takes 105 + 3 = 108. The lines below then overwrite five boxes, of which only
    // Text3(4) and Text10(9) end up wrong.
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            type(form, boxName(r, c), QString::number(101 + c + 1 + r));
    type(form, "Text1(0)", " 102 ");  // blanks around the number
    type(form, "Text1(1)", "103.0");
    type(form, "Text3(4)", "100");    // 105 + 3 is 108
    type(form, "Text10(9)", "");      // left empty
    type(form, "Text5(5)", "111cm");  // 106 + 5 with a unit: reads as 111
    click(form, "Command3");

    // Each of the 100 boxes is worth one point, so two wrong ones leave 98.
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("98  てん "));
    EXPECT_EQ(text(form, "Text3(4)"), "108");
    EXPECT_EQ(textColour(cell(2, 4)), kRed);
    // The last column shows 110 and the last row 10, so the empty box is filled in with 120.
    EXPECT_EQ(text(form, "Text10(9)"), "120");
    EXPECT_EQ(textColour(cell(9, 9)), kRed);
    EXPECT_EQ(text(form, "Text1(0)"), " 102 "); // a right box is left as typed
    EXPECT_EQ(textColour(cell(0, 0)), kDarkBlue);
    EXPECT_EQ(text(form, "Text5(5)"), "111cm");

    // The first grading wrote the right answers into the two wrong boxes, so grading the same
    // board again finds all 100 right.
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("100  てん "));

    // The next Start clears the marks of the grading.
    startAddition();
    EXPECT_EQ(text(form, "Label9"), QString());
    EXPECT_EQ(text(form, "Text3(4)"), QString());
    EXPECT_EQ(textColour(cell(2, 4)), kDarkBlue);
}

TEST_F(HundredSquareFormTest, GradeUsesTheOperationChosenAtGrade)
{
    // The board is set up for addition and multiplication is chosen only afterwards, so the sign
    // on the board and the operation used for grading differ.
    startAddition();
    find<QRadioButton>(form, "Option3")->setChecked(true);
    type(form, "Text3(4)", "315"); // 105 x 3
    click(form, "Command3");
    // Neither choosing another operation nor grading redraws the corner; it keeps the sign from
    // Start.
    EXPECT_EQ(text(form, "Label1(10)"), QStringLiteral("＋"));
    // Only 315 = 105 x 3 was typed. The other 99 boxes are empty and count as wrong, which leaves
    // one point.
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("1  てん "));
    EXPECT_EQ(textColour(cell(2, 4)), kDarkBlue);
    EXPECT_EQ(text(form, "Text1(0)"), "101"); // 101 x 1
}

TEST_F(HundredSquareFormTest, TheKeyboardAloneFillsTheBoard)
{
    startAddition();
    // Enter moves on in reading order, row after row.
    for (int n = 0; n < kSize * kSize; ++n) {
        // The cast gives null once the focus is on anything but a line edit, and the ASSERT then
        // stops the test before keys are sent to a null box.
        auto* box = qobject_cast<QLineEdit*>(form->focusWidget());
        ASSERT_NE(box, nullptr) << n;
        // The count n runs along the rows: n = 24 is row 2, column 4, so the focus must be in
        // Text3(4), where 108 is typed.
        ASSERT_EQ(box->objectName(), boxName(n / kSize, n % kSize));
        QTest::keyClicks(box, QString::number(101 + n % kSize + 1 + n / kSize));
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(form->focusWidget(), cell(0, 0)); // round to the start again
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label9"), QStringLiteral("100  てん "));
}

TEST_F(HundredSquareFormTest, UpAndDownMoveBetweenRows)
{
    startAddition();
    struct Step {
        int key;
        int row, column; // where the focus is afterwards
    };
    cell(1, 3)->setFocus();
    const Step steps[] = {
        {Qt::Key_Down, 2, 3}, {Qt::Key_Up, 1, 3}, {Qt::Key_Up, 0, 3}, {Qt::Key_Up, 0, 3}, // stays in the top row
    };
    // Each key goes to whatever has the focus, so every step begins where the one before ended and
    // the order of the steps matters.
    for (const Step& s : steps) {
        QTest::keyClick(form->focusWidget(), static_cast<Qt::Key>(s.key));
        EXPECT_EQ(form->focusWidget(), cell(s.row, s.column));
    }
    cell(8, 9)->setFocus();
    QTest::keyClick(cell(8, 9), Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), cell(9, 9));
    QTest::keyClick(cell(9, 9), Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), cell(9, 9)); // stays in the bottom row

    // Typing after a move replaces what the box held.
    type(form, "Text9(9)", "118");
    // Text9(9) is row 8, so the focus is first put in the row below and Up enters the filled box
    // from there.
    cell(9, 9)->setFocus();
    QTest::keyClick(cell(9, 9), Qt::Key_Up);
    QTest::keyClicks(form->focusWidget(), "119");
    // If the move had not selected the old text, the new digits would have joined it as 118119 or
    // similar.
    EXPECT_EQ(text(form, "Text9(9)"), "119");
}

} // namespace
} // namespace sansu::test
