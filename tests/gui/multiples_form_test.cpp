// Form3 through the real window: Start, type, Grade, red answers and score.
#include "support/program_fixture.h"

#include "frame/drill_form.h"
#include "frame/control_def.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

// Drives the drill once from scripted draws to the final score: the fixture queues 28 numbers,
// Start has to use them up, and sixteen typed answers are then graded. The script must be in place
// before Start is pressed, because Start draws the numbers that the labels show.
class MultiplesFormTest : public ProgramFixture {
protected:
    // Scripts one Start: A(0..15), then B(2), B(3), B(6..15), drawn from 1..range.
    void scriptDraws(const std::array<int, 16>& a, const std::array<int, 12>& b, int range)
    {
        for (int v : a)
            random.push(v - 1, range);
        for (int v : b)
            random.push(v - 1, range);
    }
};

TEST_F(MultiplesFormTest, GradesTypedAnswersAndShowsTheExpectedOnesInRed)
{
    QWidget* form = open("Form3");
    ASSERT_NE(form, nullptr);
    // A: 7 7 | 4 6 | 9 13 | 12 5 | 12 4 6 6 | 12 4 9 8   B: 6 4 | 18 9 | 18 6 8 9 | 18 10 6 12
    scriptDraws({7, 7, 4, 6, 9, 13, 12, 5, 12, 4, 6, 6, 12, 4, 9, 8}, {6, 4, 18, 9, 18, 6, 8, 9, 18, 10, 6, 12}, 19);
    find<QRadioButton>(form, "Option6")->setChecked(true);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    EXPECT_EQ(text(form, "Label1(0)"), "7");
    EXPECT_EQ(text(form, "Label2(15)"), "12");

    // Boxes 8 to 11 take least common multiples and 12 to 15 greatest common divisors: 12 and 18
    // give 36 in box 8 but 6 in box 12. The full score also needs "024" and "1.0" to count by
    // value.
    const QStringList answers{"21", "21", "24", "024", "3", "13", "6", "1.0", "36", "12", "24", "18", "6", "2", "3", "4"};
    for (int i = 0; i < 16; ++i)
        type(form, ArrayName("Text1", i), answers[i]);
    click(form, "Command3");

    EXPECT_EQ(text(form, "Label17"), QStringLiteral("100てん／100てん"));
    EXPECT_EQ(text(form, "Label6(3)"), "24");
    EXPECT_EQ(find<QLabel>(form, "Label6(3)")->palette().color(QPalette::WindowText), QColor(Qt::red));
}

} // namespace
} // namespace sansu::test
