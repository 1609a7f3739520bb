// Form5 through the real window: menu button, Start, type, Grade, red answers and score.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/line_control.h"

namespace sansu::test {
namespace {

// Scripts one full round of the drill: the random draws are queued first, Start turns them into
// six pairs of fractions, answers are typed, and Grade writes its answers into separate labels
// beside a score. The typed boxes are left as they are, which is why a second Grade can be
// expected to give the same result. The order matters, since draws queued after Start would come
// too late for the problems being checked.
class CommonDenominatorsFormTest : public ProgramFixture {};

TEST_F(CommonDenominatorsFormTest, GradesEachPairOverItsLeastCommonDenominator)
{
    QWidget* form = openFromMenu("Form1", "Command1(3)", "Form5");
    ASSERT_NE(form, nullptr);
    // Level 1 pairs: 2/8 and 1/6, 1/7 and 3/7, 2/6 and 5/9, 4/12 and 3/8, 5/10 and 2/14, 3/9 and 4/6.
    random.pushOneBased({2, 1, 1, 3, 2, 5, 4, 3, 5, 2, 3, 4}, 5);
    // All twelve numerators are queued before any denominator. A draw counts from 0, so a
    // denominator is its draw plus 6: 8 is queued as 2 out of 9, and the range is 6 to 14.
    for (int d : {8, 6, 7, 7, 6, 9, 12, 8, 10, 14, 9, 6})
        random.push(d - 6, 9);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    // Problems are shown reduced: the drawn 2/8 appears as 1/4, and the last fraction, 4/6, has 3
    // below its bar.
    EXPECT_EQ(text(form, "Label1(0)"), "1");
    EXPECT_EQ(text(form, "Label2(0)"), "4");
    EXPECT_EQ(text(form, "Label1(1)"), "1");
    EXPECT_EQ(text(form, "Label2(1)"), "6");
    EXPECT_EQ(text(form, "Label2(11)"), "3");

    // Pair 0 over 24 instead of 12; pair 3 with three of its four numbers right.
    const QStringList numerators{"6", "4", "1", "3", "3", "5", "8", "8", "7", "2", "1", "2"};
    const QStringList denominators{"24", "24", "7", "7", "9", "9", "24", "24", "14", "14", "3", "3"};
    for (int i = 0; i < 12; ++i) {
        type(form, ArrayName("Text1", i), numerators[i]);
        type(form, ArrayName("Text2", i), denominators[i]);
    }
    click(form, "Command3");

    // Pair 0 has the right values but not the least denominator, and pair 3 has 8 where 9 belongs.
    // A pair counts only when all of it is right, so 4 of 6 pairs give 66.7, shown as 67.
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("67てん／100てん"));
    const QStringList expectedNumerators{"3", "2", "1", "3", "3", "5", "8", "9", "7", "2", "1", "2"};
    const QStringList expectedDenominators{"12", "12", "7", "7", "9", "9", "24", "24", "14", "14", "3", "3"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label6", i)), expectedNumerators[i]) << i;
        EXPECT_EQ(text(form, ArrayName("Label8", i)), expectedDenominators[i]) << i;
    }
    EXPECT_EQ(find<QLabel>(form, "Label6(0)")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(LineShown(find(form, "Label6(0)-bar")));

    // Grading again gives the same.
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("67てん／100てん"));
    EXPECT_EQ(text(form, "Label8(0)"), "12");
}

} // namespace
} // namespace sansu::test
