// A picture of Form11 after a graded attempt, for people to look at. Runs
// when SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh sets it and
// runs the program under Xvfb); otherwise it only checks that the window
// renders to a non-empty image.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QDir>
#include <QPixmap>
#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm11 : public ProgramFixture {};

TEST_F(ScreenshotsForm11, AfterGradeAtLevel3)
{
    QWidget* form = open("Form11");
    ASSERT_NE(form, nullptr);
    // Level 3 with the widest numbers it can draw in some proportions:
    // a = 99, m = 5, c = 49 gives 495 : 990 and 2450, missing 1225 or 4900.
    for (int i = 0; i < 8; ++i) {
        random.push(i % 2 == 0 ? 98 : (i * 13) % 99, 99);
        random.push(i % 2 == 0 ? 4 : i % 5, 5);
        random.push(i % 2 == 0 ? 48 : (i * 7) % 49, 49);
    }
    for (int j = 0; j < 5; ++j) {
        random.push(j + 2, 9);
        random.push(8 - j, 9);
    }
    random.push(3, 4); // kind 4: the occupancy question
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    // Right, wrong and empty answers, so that both kinds of rows show.
    const char* const typed[8] = {"1225", "12", "4900", "", "1225", "7", "4900", "300"};
    for (int i = 0; i < 8; ++i)
        type(form, ArrayName("Text1", i), typed[i]);
    type(form, "Text1(12)", "70");
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form11.png");
}

} // namespace
} // namespace sansu::test
