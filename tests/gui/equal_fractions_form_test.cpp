// Form4 through the real window: menu button, Start, type, Grade, red answers and score.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/line_control.h"

#include <utility>

namespace sansu::test {
namespace {

class EqualFractionsFormTest : public ProgramFixture {};

TEST_F(EqualFractionsFormTest, GradesTheTypedFractionsAndShowsTheAnswersInRed)
{
    QWidget* form = openFromMenu("Form1", "Command1(2)", "Form4");
    ASSERT_NE(form, nullptr);
    // Level 1: numerators 3 2 3 5 over 7 9 7 6 with factors 4 2 4 3; then the
    // bases 5 7 2 10 3 9 4 6 and each reduction's whole and part.
    random.pushOneBased({3, 2, 3, 5}, 5);
    for (int d : {7, 9, 7, 6})
        random.push(d - 6, 9);
    for (int m : {4, 2, 4, 3})
        random.push(m - 2, 4);
    for (int c : {5, 7, 2, 10, 3, 9, 4, 6})
        random.push(c - 2, 9);
    for (auto [w, k] : {std::pair{6, 2}, {4, 1}, {4, 2}, {8, 3}, {5, 1}, {7, 3}, {8, 2}, {6, 3}}) {
        random.push(w - 4, 5);
        random.push(k - 1, 3);
    }
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    // 3/7 = ?/28 and 12/28 = ?/7; the reductions start with 20/30.
    EXPECT_EQ(text(form, "Label1(0)"), "3");
    EXPECT_EQ(text(form, "Label2(0)"), "7");
    EXPECT_EQ(text(form, "Text2(0)"), "28");
    EXPECT_EQ(text(form, "Label1(2)"), "12");
    EXPECT_EQ(text(form, "Label2(2)"), "28");
    EXPECT_EQ(text(form, "Text2(2)"), "7");
    EXPECT_EQ(text(form, "Label1(4)"), "20");
    EXPECT_EQ(text(form, "Label2(4)"), "30");
    EXPECT_EQ(text(form, "Text2(4)"), "");

    // Problem 1 is wrong (5 for 4) and 20/30 is reduced only by 5; the given
    // denominator of problem 0 is overwritten, which changes nothing.
    type(form, "Text2(0)", "99");
    const QStringList numerators{"12", "5", "3", "5", "4", "3", "1", "5", "4", "4", "3", "1"};
    const QStringList denominators{"6", "4", "2", "8", "5", "7", "4", "2"};
    for (int i = 0; i < 12; ++i)
        type(form, ArrayName("Text1", i), numerators[i]);
    for (int i = 4; i < 12; ++i)
        type(form, ArrayName("Text2", i), denominators[i - 4]);
    EXPECT_FALSE(LineShown(find(form, "Label6(4)-bar")));
    click(form, "Command3");

    EXPECT_EQ(text(form, "Label17"), QStringLiteral("85てん／100てん"));
    EXPECT_EQ(text(form, "Label6(0)"), "12");
    EXPECT_EQ(text(form, "Label6(1)"), "4");
    EXPECT_EQ(text(form, "Label8(1)"), "");
    EXPECT_EQ(text(form, "Label6(4)"), "2");
    EXPECT_EQ(text(form, "Label8(4)"), "3");
    EXPECT_EQ(text(form, "Label8(11)"), "2");
    EXPECT_EQ(find<QLabel>(form, "Label8(4)")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(LineShown(find(form, "Label6(4)-bar")));
    EXPECT_FALSE(find(form, "Label8(0)")->isVisible());

    // Grading again gives the same.
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("85てん／100てん"));
    EXPECT_EQ(text(form, "Label8(4)"), "3");

    // The next Start clears the answers and red labels but keeps the score.
    for (int i = 0; i < 36; ++i)
        random.pushUnit(0.0f);
    click(form, "Command1");
    EXPECT_EQ(text(form, "Text1(0)"), "");
    EXPECT_EQ(text(form, "Label6(4)"), "");
    EXPECT_FALSE(LineShown(find(form, "Label6(4)-bar")));
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("85てん／100てん"));
}

} // namespace
} // namespace sansu::test
