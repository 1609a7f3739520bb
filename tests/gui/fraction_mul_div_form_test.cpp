// Form9 and Form10 through the real windows: opened from their menus, Start,
// type, Grade once, red answers, score and the Grade button's coming and going.
#include "support/program_fixture.h"

#include "fraction/fraction_layout.h"
#include "frame/control_def.h"
#include "frame/line_control.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class FractionMulDivFormTest : public ProgramFixture {
protected:
    // One level-2 Start: tenths, denominators in tens, the two whole parts.
    void scriptStart(std::initializer_list<int> tenths, std::initializer_list<int> tens, std::initializer_list<int> wholes)
    {
        random.pushOneBased(tenths, 9);
        random.pushOneBased(tens, 49);
        random.pushOneBased(wholes, 9);
    }

    // Types the five rows: whole part, numerator, denominator.
    void typeRows(QWidget* form, const QStringList& cells)
    {
        for (int p = 0; p < 5; ++p) {
            type(form, ArrayName("Text2", p), cells[3 * p]);
            type(form, ArrayName("Text1", 2 * p), cells[3 * p + 1]);
            type(form, ArrayName("Text1", 2 * p + 1), cells[3 * p + 2]);
        }
    }

    // The ten given fractions, numerator then denominator, as they stand on screen.
    QStringList shownFractions(QWidget* form)
    {
        QStringList seen;
        for (int i = 0; i < 10; ++i)
            seen << text(form, ArrayName("Label1", i)) << text(form, ArrayName("Label2", i));
        return seen;
    }

    // What a result label shows, as the pupil sees it: hidden labels show nothing.
    QString shown(QWidget* form, const QString& name)
    {
        auto* l = find<QLabel>(form, name);
        if (!l || !l->isVisible())
            return QStringLiteral("(hidden)");
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::red)) << name.toStdString();
        return l->text();
    }

    QStringList shownResults(QWidget* form)
    {
        QStringList seen;
        for (int p = 0; p < 5; ++p) {
            seen << shown(form, ArrayName("Label10", p)) << shown(form, ArrayName("Label9", 2 * p))
                 << shown(form, ArrayName("Label9", 2 * p + 1));
            EXPECT_EQ(LineShown(find(form, FractionBarName(ArrayName("Label9", 2 * p)))),
                      find(form, ArrayName("Label9", 2 * p))->isVisible());
        }
        return seen;
    }
};

TEST_F(FractionMulDivFormTest, MultiplicationGradesOnceShowsMixedAndWholeAnswersAndStartBringsGradeBack)
{
    QWidget* form = openFromMenu("Form1", "Command1(7)", "Form9");
    ASSERT_NE(form, nullptr);
    QWidget* grade = find(form, "Command3");

    // 12/40 x 28/40, 5/10 x 8/20, 9 27/30 x 45/50, 12/60 x 35/70, 2 40/80 x 72/90.
    scriptStart({3, 7, 5, 4, 9, 9, 2, 5, 5, 8}, {4, 4, 1, 2, 3, 5, 6, 7, 8, 9}, {9, 2});
    find<QRadioButton>(form, "Option6")->setChecked(true);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(shownFractions(form), (QStringList{"12", "40", "28", "40", "5", "10", "8", "20", "27", "30", "45", "50",
                                                 "12", "60", "35", "70", "40", "80", "72", "90"}));
    EXPECT_EQ(text(form, "Label3(0)"), "9");
    EXPECT_EQ(text(form, "Label3(1)"), "2");
    EXPECT_EQ(text(form, "Label6(0)"), QStringLiteral("×"));
    EXPECT_EQ(text(form, "Label6(11)"), QStringLiteral("＝"));

    // Every answer right; the whole product 2 is answered by 2 alone.
    typeRows(form, {"", "21", "100", "", "1", "5", "8", "91", "100", "", "1", "10", "2", "", ""});
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label11"), QStringLiteral("100てん／100てん"));
    EXPECT_EQ(shownResults(form), (QStringList{"", "21", "100", "", "1", "5", "8", "91", "100", "", "1", "10", "2",
                                               "(hidden)", "(hidden)"}));
    EXPECT_FALSE(grade->isVisible());

    // Start empties the sheet and the score and offers Grade again. A
    // product below one in a mixed row hides its whole-number label.
    scriptStart({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1});
    click(form, "Command1");
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(text(form, "Label11"), "");
    EXPECT_EQ(text(form, "Label9(0)"), "");
    EXPECT_EQ(text(form, "Label10(2)"), "");
    EXPECT_EQ(text(form, "Text1(4)"), "");
    EXPECT_EQ(text(form, "Text2(2)"), "");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label11"), QStringLiteral("0てん／100てん"));
    EXPECT_EQ(shownResults(form), (QStringList{"", "1", "100", "", "1", "100", "(hidden)", "11", "100", "", "1", "100",
                                               "(hidden)", "11", "100"}));
}

TEST_F(FractionMulDivFormTest, DivisionShowsDivisorsUpsideDownAndKeepsTheLastScoreUntilTheNextGrade)
{
    QWidget* form = openFromMenu("Form2", "Command1(0)", "Form10");
    ASSERT_NE(form, nullptr);

    // 12/40 ÷ 40/28, 3/10 ÷ 40/20, 2 5/10 ÷ 50/20, 5/10 ÷ 10/8, 7 5/10 ÷ 10/8.
    scriptStart({3, 7, 3, 5, 5, 4, 5, 8, 5, 8}, {4, 4, 1, 4, 1, 5, 1, 1, 1, 1}, {2, 7});
    find<QRadioButton>(form, "Option6")->setChecked(true);
    click(form, "Command1");
    EXPECT_EQ(shownFractions(form), (QStringList{"12", "40", "40", "28", "3", "10", "40", "20", "5", "10", "50", "20",
                                                 "5", "10", "10", "8", "5", "10", "10", "8"}));
    EXPECT_EQ(text(form, "Label3(0)"), "2");
    EXPECT_EQ(text(form, "Label3(1)"), "7");
    EXPECT_EQ(text(form, "Label6(8)"), QStringLiteral("÷"));

    // Right: 21/100, exactly one as 1, 2/5. Wrong: 30/200 (not reduced) and
    // six written as 6 and 0 over 1.
    typeRows(form, {"", "21", "100", "", "30", "200", "1", "", "", "", "2", "5", "6", "0", "1"});
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("58てん／100てん"));
    EXPECT_EQ(shownResults(form), (QStringList{"", "21", "100", "", "3", "20", "1", "(hidden)", "(hidden)", "", "2",
                                               "5", "6", "(hidden)", "(hidden)"}));
    EXPECT_FALSE(find(form, "Command3")->isVisible());

    scriptStart({3, 7, 3, 5, 5, 4, 5, 8, 5, 8}, {4, 4, 1, 4, 1, 5, 1, 1, 1, 1}, {2, 7});
    click(form, "Command1");
    EXPECT_TRUE(find(form, "Command3")->isVisible());
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("58てん／100てん"));
    EXPECT_EQ(text(form, "Label10(2)"), "");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("0てん／100てん"));
}

} // namespace
} // namespace sansu::test
