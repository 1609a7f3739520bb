// Form14 through the real window: opened from the second menu page, both
// columns filled and graded, and the operation Grade uses.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class ElevatorFormTest : public ProgramFixture {
protected:
    // Scripts one level 1 Start: n of the left column, then of the right one.
    void scriptLevel1(int left, int right) { random.pushOneBased({left, right}, 99); }

    void typeColumns(QWidget* form, const QStringList& answers)
    {
        for (int k = 0; k < answers.size(); ++k)
            type(form, ArrayName("Text1", k), answers[k]);
    }

    static QStringList texts(QWidget* form, const QString& base, int first, int count)
    {
        QStringList out;
        for (int i = first; i < first + count; ++i)
            out << text(form, ArrayName(base, i));
        return out;
    }

    static QStringList repeated(const QString& s, int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << s;
        return out;
    }
};

TEST_F(ElevatorFormTest, SubtractionFromTheMenuIsFilledAndGraded)
{
    QWidget* form = openFromMenu("Form2", "Command1(4)", "Form14");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(find<QRadioButton>(form, "Option1")->isChecked());

    find<QRadioButton>(form, "Option2")->setChecked(true);
    find<QRadioButton>(form, "Option6")->setChecked(true);
    random.push(107 - 101, 899).push(250 - 101, 899); // level 2: RandomInt(899) + 101
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    EXPECT_EQ(form->focusWidget(), find(form, "Text1(0)"));

    EXPECT_EQ(text(form, "Label1(0)"), "642");
    EXPECT_EQ(texts(form, "Label1", 1, 6), repeated("107", 6));
    EXPECT_EQ(text(form, "Label1(7)"), "1500");
    EXPECT_EQ(texts(form, "Label1", 8, 6), repeated("250", 6));
    EXPECT_EQ(texts(form, "Label2", 0, 12), repeated(QStringLiteral("－"), 12));

    // Enter moves down the left column and on to the top of the right one.
    type(form, "Text1(5)", "0");
    QTest::keyClick(find(form, "Text1(5)"), Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), find(form, "Text1(6)"));

    // Left: all right but the fifth, so its last 0 earns nothing (32).
    // Right: first and fifth right (8 + 8), and the fifth carries the last 0 (10).
    typeColumns(form, {"535", "428", "321", "214", "100", "0", "1250", "1", "", "x", "250", " 0 "});
    click(form, "Command3");
    EXPECT_FALSE(static_cast<DrillForm*>(form)->stopwatchRunning());
    EXPECT_EQ(texts(form, "Label9", 0, 6), (QStringList{"535", "428", "321", "214", "107", "0"}));
    EXPECT_EQ(texts(form, "Label9", 6, 6), (QStringList{"1250", "1000", "750", "500", "250", "0"}));
    EXPECT_EQ(find<QLabel>(form, "Label9(11)")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("58  てん "));

    // The next Start empties boxes and red results but leaves the score.
    random.push(0, 899).push(0, 899);
    click(form, "Command1");
    EXPECT_EQ(text(form, "Text1(0)"), "");
    EXPECT_EQ(text(form, "Label9(0)"), "");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("58  てん "));
}

// Grade grades the operation of the last Start, whose signs are on screen;
// the option chosen since applies to the next Start.
TEST_F(ElevatorFormTest, GradeKeepsTheOperationOfTheLastStart)
{
    QWidget* form = open("Form14");
    ASSERT_NE(form, nullptr);
    scriptLevel1(7, 12);
    click(form, "Command1");
    EXPECT_EQ(text(form, "Label1(0)"), "7");
    EXPECT_EQ(text(form, "Label2(0)"), QStringLiteral("＋"));

    find<QRadioButton>(form, "Option2")->setChecked(true);
    typeColumns(form, {"14", "21", "28", "35", "42", "49", "24", "36", "48", "60", "72", "84"});
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("100  てん "));
    EXPECT_EQ(texts(form, "Label9", 0, 6), (QStringList{"14", "21", "28", "35", "42", "49"}));
    EXPECT_EQ(text(form, "Label2(0)"), QStringLiteral("＋")) << "signs change only at Start";

    scriptLevel1(7, 12);
    click(form, "Command1");
    EXPECT_EQ(text(form, "Label1(0)"), "42");
    EXPECT_EQ(text(form, "Label2(11)"), QStringLiteral("－"));
    typeColumns(form, {"35", "28", "21", "14", "7", "0", "60", "48", "36", "24", "12", "0"});
    find<QRadioButton>(form, "Option1")->setChecked(true);
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("100  てん "));
    EXPECT_EQ(text(form, "Label9(6)"), "60");
}

} // namespace
} // namespace sansu::test
