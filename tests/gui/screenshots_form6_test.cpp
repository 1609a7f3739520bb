// Pictures of the fraction addition and subtraction drill, for people to look
// at. Saved when SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh);
// otherwise each case only checks that the window renders.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QDir>
#include <QPixmap>
#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm6 : public ProgramFixture {};

TEST_F(ScreenshotsForm6, AfterGrade)
{
    QWidget* form = open("Form6");
    ASSERT_NE(form, nullptr);
    // Level 3, so that three-digit numerators and denominators show: tenths
    // 9 8 | 5 5 | 3 4 | 2 7 | 6 6, denominators up to 990, then kind 1.
    random.pushOneBased({9, 8, 5, 5, 3, 4, 2, 7, 6, 6}, 9);
    random.pushOneBased({99, 12, 3, 4, 57, 80, 40, 30, 1, 2}, 99);
    for (int j = 0; j < 5; ++j)
        random.pushOneBased({3}, 9).pushOneBased({3}, 9);
    random.pushOneBased({1}, 4);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    const QStringList cells{"7", "10", "1", "1", "7", "10", "1", "2", "", "0"};
    for (int i = 0; i < 10; ++i)
        type(form, ArrayName("Text1", i), cells[i]);
    type(form, "Text2(0)", "1");
    type(form, "Text3", ".3");
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form6.png");
}

} // namespace
} // namespace sansu::test
