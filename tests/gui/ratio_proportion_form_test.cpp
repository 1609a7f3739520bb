// Form11 through the real window: Start, type, Grade, red terms and score.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QApplication>
#include <algorithm>
#include <QRadioButton>

namespace sansu::test {
namespace {

// Plays the ratio drill with fixed proportions and a chosen word question, and checks the layout,
// the terms shown, the grading and the way Enter moves the focus. The fixture turns the table of
// draws into scripted random numbers in the order Start consumes them, so the script must be
// queued before each Start. The tests then type into the answer boxes, press Grade and compare the
// red terms and the score. The expected terms follow from the table, so changing a row means
// changing the expected strings too.
struct Draw {
    // The ratio m : 10 is scaled twice. Scaled by a it gives the printed pair: {19, 3, 2} shows 57
    // and 190. The other pair is scaled by c x m in rows 0, 1, 4 and 5, giving 18 and 60, and by c
    // x 10 in the remaining rows. The given term is c x m x 10 in both cases.
    int a, m, c;
};

// Level 2 (a and c from 1 to 19). Missing terms:
//   0: 3x3x2 = 18    1: 2x2x19 = 76   2: 700   3: 100
//   4: 4x4x3 = 48    5: 5x5x19 = 475  6: 900   7: 500
constexpr Draw kLevel2[8] = {{19, 3, 2}, {12, 2, 19}, {1, 5, 7}, {4, 1, 1},
                             {7, 4, 3},  {15, 5, 19}, {2, 3, 9}, {11, 1, 5}};

class RatioProportionFormTest : public ProgramFixture {
protected:
    // One Start at level 2: (a, m, c) per proportion, then the question:
    // the pair the kind asks about is (k, whole / 10), the others (1, 1),
    // then the kind.
    void scriptStart(int kind, int k, int tens)
    {
        for (const Draw& d : kLevel2) {
            random.push(d.a - 1, 19);
            random.push(d.m - 1, 5);
            random.push(d.c - 1, 19);
        }
        // Start draws all five pairs before it draws the kind, so the four that go unused need
        // script entries too. The kind runs from 1 to 4, so pair 0 is never the one asked about.
        // The question's part is k x tens and its whole is tens x 10: (3, 5) gives 15 of 50.
        for (int j = 0; j < 5; ++j) {
            random.push(j == kind ? k - 1 : 0, 9);
            random.push(j == kind ? tens - 1 : 0, 9);
        }
        random.push(kind - 1, 4);
    }

    QWidget* startLevel2(int kind, int k, int tens)
    {
        // A form that does not open gives null before anything is queued; callers assert on the
        // result before using it.
        QWidget* form = open("Form11");
        if (!form)
            return nullptr;
        // The level has to be chosen before Start, since the scripted ranges 19, 5 and 19 belong
        // to it.
        find<QRadioButton>(form, "Option6")->setChecked(true);
        scriptStart(kind, k, tens);
        click(form, "Command1");
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        return form;
    }

    static QString given(int i) { return ArrayName("Text2", i); }
};

TEST_F(RatioProportionFormTest, OpensFromTheSecondMenuPageWithItsTexts)
{
    QWidget* form = openFromMenu("Form2", "Command1(1)", "Form11");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tolva  6年生   比、比例の計算"));
    EXPECT_EQ(text(form, "Label6(8)"), QStringLiteral("６年生   比、  比例の計算"));
    EXPECT_EQ(text(form, "Label7(0)"), QStringLiteral("1)  次の空白部分に こたえを いれてください。"));
    EXPECT_EQ(text(form, "Label7(1)"), QStringLiteral("2)\u3000応用問題  こたえ を  空白ますにいれてください。"));
    // Each row owns three consecutive signs, so row 7 uses Label3(21) to Label3(23).
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label3", 3 * i)), QStringLiteral("："));
        EXPECT_EQ(text(form, ArrayName("Label3", 3 * i + 1)), QStringLiteral("＝"));
        EXPECT_EQ(text(form, ArrayName("Label3", 3 * i + 2)), QStringLiteral("："));
    }
}

TEST_F(RatioProportionFormTest, EachProportionStandsInItsArrangement)
{
    QWidget* form = open("Form11");
    ASSERT_NE(form, nullptr);
    // The four cells from left to right: the missing term is Text1, the given one Text2.
    const char* const order[8][4] = {
        {"Label1", "Label2", "Text1", "Text2"}, {"Label1", "Label2", "Text1", "Text2"},
        {"Label1", "Label2", "Text2", "Text1"}, {"Label1", "Label2", "Text2", "Text1"},
        {"Text1", "Text2", "Label1", "Label2"}, {"Text1", "Text2", "Label1", "Label2"},
        {"Text2", "Text1", "Label1", "Label2"}, {"Text2", "Text1", "Label1", "Label2"},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Holds the right edge of the previous cell, so cells may neither overlap nor swap places;
        // -1 lets the first one start at x = 0.
        int right = -1;
        for (int k = 0; k < 4; ++k) {
            QWidget* cell = find(form, ArrayName(order[i][k], i));
            ASSERT_NE(cell, nullptr);
            EXPECT_GT(cell->x(), right) << order[i][k];
            right = cell->geometry().right();
            // Four cells have three signs between them, so the last cell is compared with the
            // third sign again.
            QWidget* sign = find(form, ArrayName("Label3", 3 * i + std::min(k, 2)));
            EXPECT_EQ(sign->y(), cell->y()) << "one row";
        }
        // The red term stands under the answer box.
        const QRect box = find(form, ArrayName("Text1", i))->geometry();
        const QRect red = find(form, ArrayName("Label6", i))->geometry();
        EXPECT_GT(red.top(), box.bottom());
        // The two spans must overlap horizontally; equal left edges are not required.
        EXPECT_TRUE(red.left() < box.right() && red.right() > box.left());
        EXPECT_EQ(find<QLineEdit>(form, given(i))->hasFrame(), false);
        EXPECT_EQ(find<QLineEdit>(form, ArrayName("Text1", i))->hasFrame(), true);
    }
}

TEST_F(RatioProportionFormTest, StartShowsTheTermsAndGradeMarksTheMissingOnes)
{
    // The question: kind 1, 15 winning tickets of 50.
    QWidget* form = startLevel2(1, 3, 5);
    ASSERT_NE(form, nullptr);
    const char* const p[8] = {"57", "24", "5", "4", "28", "75", "6", "11"};
    const char* const q[8] = {"190", "120", "10", "40", "70", "150", "20", "110"};
    const char* const t[8] = {"60", "380", "350", "10", "120", "950", "270", "50"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label1", i)), p[i]) << i;
        EXPECT_EQ(text(form, ArrayName("Label2", i)), q[i]) << i;
        EXPECT_EQ(text(form, given(i)), t[i]) << i;
        EXPECT_EQ(text(form, ArrayName("Text1", i)), "") << i;
    }
    EXPECT_EQ(text(form, "Label16(0)"),
              QStringLiteral("  あたりが 15 枚　あります 、　ぜんぶ　で　50　枚　あるとして　当たる　確率をもとめなさい。　"));

    // Every form a pupil might type: with a point, blanks, full-width digits, a unit.
    const QString typed[8] = {"18", "76.0", " 700 ", {}, "48cm", "474", "", "500"};
    // Entry 3 is null because that box is filled by insert() below. Entry 5 misses 475 by one and
    // entry 6 stays empty, so six of the eight proportions are right.
    for (int i = 0; i < 8; ++i)
        type(form, ArrayName("Text1", i), typed[i]);
    // An input method commits full-width digits as one string, not as key presses.
    find<QLineEdit>(form, "Text1(3)")->insert(QStringLiteral("１００"));
    type(form, "Text1(12)", ".3");
    click(form, "Command3");

    const char* const expected[8] = {"18", "76", "700", "100", "48", "475", "900", "500"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label6", i)), expected[i]) << i;
        EXPECT_EQ(find<QLabel>(form, ArrayName("Label6", i))->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    EXPECT_EQ(text(form, "Label8(12)"), "0.3");
    EXPECT_EQ(find<QLabel>(form, "Label8(12)")->palette().color(QPalette::WindowText), QColor(Qt::red));
    // A proportion earns 10 points and the question 20: six proportions and the question make 80.
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("80てん／100てん"));
    EXPECT_FALSE(static_cast<DrillForm*>(form)->stopwatchRunning());
}

TEST_F(RatioProportionFormTest, GivenTermsAreNeverReadAndStartLeavesTheScore)
{
    // Kind 3: a price of 40 yen cut by 12, 30 percent off.
    QWidget* form = startLevel2(3, 3, 4);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(text(form, "Label16(0)"),
              QStringLiteral("  定価 40 円の商品を　12　円 ねさげして　うります　何パーセントオフになりますか　　"));
    type(form, "Text1(0)", "18");
    type(form, "Text1(2)", "700");
    type(form, "Text1(12)", "30");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label8(12)"), "30");
    // Two proportions and the question: 2 x 10 + 20 = 40.
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("40てん／100てん"));

    // Changing a given term changes neither the expected terms nor the score.
    for (int i = 0; i < 8; ++i)
        type(form, given(i), "1");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label6(0)"), "18");
    EXPECT_EQ(text(form, "Label6(2)"), "700");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("40てん／100てん"));

    // A new Start empties the boxes and the red answers but keeps the score.
    scriptStart(2, 1, 9);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("40てん／100てん"));
    for (const char* name : {"Text1(0)", "Text1(2)", "Label6(0)", "Label6(2)", "Text1(12)", "Label8(12)"})
        EXPECT_EQ(text(form, name), "") << name;
    // The same table is scripted again, so the given term is back to 2 x 3 x 10 = 60 in place of
    // the 1 typed over it.
    EXPECT_EQ(text(form, "Text2(0)"), "60");
    EXPECT_EQ(text(form, "Label16(0)"),
              QStringLiteral("  今月の　出費 9 万円です、 先月は　90 万円　先月比　を　求めよ"));
}

TEST_F(RatioProportionFormTest, EnterWalksTheAnswerBoxesInReadingOrder)
{
    QWidget* form = open("Form11");
    ASSERT_NE(form, nullptr);
    form->show();
    // Keyboard focus needs an active window; without this focusWidget() could be null and the key
    // press would have no target.
    QApplication::setActiveWindow(form);
    // The question's box follows Text1(7) although its index is 12, and the first box is repeated
    // at the end to check that Enter wraps round.
    const QStringList chain{"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
                            "Text1(5)", "Text1(6)", "Text1(7)", "Text1(12)", "Text1(0)"};
    find(form, chain.front())->setFocus();
    for (qsizetype k = 1; k < chain.size(); ++k) {
        // The key goes to whichever widget has the focus, so each step starts from where the
        // previous one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), chain[k]);
    }
}

} // namespace
} // namespace sansu::test
