// A picture of Form12 after a graded attempt, for people to look at. Runs
// when SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh sets it and
// runs the program under Xvfb); otherwise it only checks that the window
// renders to a non-empty image.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm12 : public ProgramFixture {};

TEST_F(ScreenshotsForm12, AfterGradeAtLevel3)
{
    QWidget* form = open("Form12");
    ASSERT_NE(form, nullptr);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    // The longest questions of each row with the largest dimensions of
    // level 3: the iron weight, the ring's area and volume, the water in the
    // prism and the trapezoid.
    for (int j = 0; j < 17; ++j)
        random.push(38, 39).push(j % 2 == 0 ? 37 : 38, 39).push(48, 49);
    const int asked[5] = {5, 15, 16, 12, 13};
    for (int pass = 0; pass < 51; ++pass)
        random.push(asked[pass % 5], 17);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    const char* const typed[5] = {"644751.9", "225", "12", "", "41067"};
    for (int k = 0; k < 5; ++k)
        type(form, ArrayName("Text1", k), typed[k]);
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form12.png");
}

} // namespace
} // namespace sansu::test
