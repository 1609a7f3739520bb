// Form6 through the real window: opened from the menu, Start, type, Grade,
// red answers and score.
#include "support/program_fixture.h"

#include "fraction/fraction_layout.h"
#include "frame/control_def.h"
#include "frame/line_control.h"
#include "frame/drill_form.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class FractionAddSubFormTest : public ProgramFixture {
protected:
    // One level-2 Start: tenths 9 8 | 5 5 | 3 2 | 2 7 | 4 4, denominators in
    // tens, then a kind-3 question on 15 yen off 50.
    void scriptStart()
    {
        random.pushOneBased({9, 8, 5, 5, 3, 2, 2, 7, 4, 4}, 9);
        random.pushOneBased({1, 2, 3, 4, 5, 6, 5, 2, 3, 4}, 49);
        for (int j = 0; j < 5; ++j)
            random.pushOneBased({3}, 9).pushOneBased({5}, 9);
        random.pushOneBased({3}, 4);
    }

    static QColor textColour(QWidget* form, const QString& name)
    {
        return find<QLabel>(form, name)->palette().color(QPalette::WindowText);
    }
};

TEST_F(FractionAddSubFormTest, MenuOpensTheDrillWhichGradesTypedFractionsAndShowsTheAnswersInRed)
{
    QWidget* form = openFromMenu("Form1", "Command1(4)", "Form6");
    ASSERT_NE(form, nullptr);

    scriptStart();
    find<QRadioButton>(form, "Option6")->setChecked(true);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    EXPECT_EQ(text(form, "Label1(0)"), "9");
    EXPECT_EQ(text(form, "Label2(0)"), "10");
    // The second subtraction was drawn smaller first and is shown turned round.
    EXPECT_EQ(text(form, "Label1(6)"), "14");
    EXPECT_EQ(text(form, "Label2(6)"), "20");
    EXPECT_EQ(text(form, "Label1(7)"), "10");
    EXPECT_EQ(text(form, "Label2(7)"), "50");
    EXPECT_EQ(text(form, "Label6(8)"), QStringLiteral("－"));
    EXPECT_EQ(text(form, "Label16(0)"),
              QStringLiteral("  定価 50 円の商品を　15　円 ねさげして　うります　何パーセントオフになりますか　　"));

    // Right: 1 and 7 over 10, 1 over 1, 1 over 2 (whole boxes left empty),
    // 12/30 - 16/40 as 0 over 0 and 30 percent; wrong: 5 over 10, not reduced.
    type(form, "Text2(0)", "1");
    const QStringList cells{"7", "10", "1", "1", "1", "2", "5", "10", "0", "0"};
    for (int i = 0; i < 10; ++i)
        type(form, ArrayName("Text1", i), cells[i]);
    type(form, "Text3", "30");
    click(form, "Command3");

    EXPECT_EQ(text(form, "Label17"), QStringLiteral("84てん／100てん"));
    const QStringList expected{"7", "10", "1", "1", "1", "2", "1", "2", "0", "0"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label9", i)), expected[i]) << i;
        EXPECT_EQ(textColour(form, ArrayName("Label9", i)), QColor(Qt::red));
    }
    EXPECT_EQ(text(form, "Label3(0)"), "1");
    EXPECT_EQ(text(form, "Label3(1)"), "");
    EXPECT_EQ(text(form, "Label3(2)"), "");
    EXPECT_EQ(text(form, "Label9(10)"), "30");
    EXPECT_EQ(textColour(form, "Label9(10)"), QColor(Qt::red));
    EXPECT_TRUE(LineShown(find(form, FractionBarName("Label9(0)"))));

    // The next Start empties boxes, answers and score before drawing again.
    scriptStart();
    click(form, "Command1");
    EXPECT_EQ(text(form, "Label17"), "");
    EXPECT_EQ(text(form, "Label9(0)"), "");
    EXPECT_EQ(text(form, "Label3(0)"), "");
    EXPECT_EQ(text(form, "Text1(0)"), "");
    EXPECT_EQ(text(form, "Text2(0)"), "");
    EXPECT_EQ(text(form, "Text3"), "");
    EXPECT_FALSE(LineShown(find(form, FractionBarName("Label9(0)"))));
}

// The pupil's cells are filled in reading order: in each row the whole part,
// then numerator over denominator; the question box last.
TEST_F(FractionAddSubFormTest, EnterMovesThroughTheAnswerBoxesInReadingOrder)
{
    QWidget* form = open("Form6");
    ASSERT_NE(form, nullptr);
    const QStringList order{"Text2(0)", "Text1(0)", "Text1(1)", "Text2(1)", "Text1(2)", "Text1(3)",
                            "Text2(2)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)", "Text1(8)",
                            "Text1(9)", "Text3"};
    find(form, order.front())->setFocus();
    for (qsizetype k = 1; k < order.size(); ++k) {
        QWidget* from = form->focusWidget();
        ASSERT_NE(from, nullptr);
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget()->objectName(), order[k]);
    }
}

} // namespace
} // namespace sansu::test
