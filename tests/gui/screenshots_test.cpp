// Pictures of every screen, for people to look at. Runs when
// SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh sets it and runs
// the program under Xvfb); otherwise each case only checks that the window
// renders to a non-empty image.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QDir>
#include <QRadioButton>
#include <QPixmap>

namespace sansu::test {
namespace {

class Screenshots : public ProgramFixture {};

TEST_F(Screenshots, Form3AfterGrade)
{
    QWidget* form = open("Form3");
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 28; ++i)
        random.push((i * 7) % 19, 19);
    find<QRadioButton>(form, "Option6")->setChecked(true);
    click(form, "Command1");
    for (int i = 0; i < 16; i += 2)
        type(form, ArrayName("Text1", i), "12");
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form3.png");
}

} // namespace
} // namespace sansu::test
