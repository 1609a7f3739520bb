// Pictures of the fraction multiplication and division drills after a
// Grade, for people to look at. Saved when SANSU_SCREENSHOT_DIR names a
// folder (tools/screenshots.sh); otherwise each case only checks that the
// window renders.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm9Form10 : public ProgramFixture {
protected:
    // Level 3, so that three-digit numbers show: tenths 9 8 | 3 4 | 9 9 | 7 6
    // | 5 8, denominators up to 990, whole parts 9 and 2. The answers leave
    // one mixed result wrong.
    void gradeAtLevelThree(const QString& name)
    {
        QWidget* form = open(name);
        ASSERT_NE(form, nullptr);
        random.pushOneBased({9, 8, 3, 4, 9, 9, 7, 6, 5, 8}, 9);
        random.pushOneBased({99, 12, 3, 4, 57, 99, 40, 30, 1, 2}, 99);
        random.pushOneBased({9, 2}, 9);
        find<QRadioButton>(form, "Option7")->setChecked(true);
        click(form, "Command1");
        const QStringList cells{"", "18", "25", "", "3", "25", "8", "91", "10", "", "21", "50", "2", "", ""};
        for (int p = 0; p < 5; ++p) {
            type(form, ArrayName("Text2", p), cells[3 * p]);
            type(form, ArrayName("Text1", 2 * p), cells[3 * p + 1]);
            type(form, ArrayName("Text1", 2 * p + 1), cells[3 * p + 2]);
        }
        click(form, "Command3");
        static_cast<DrillForm*>(form)->tick();
        saveScreenshot(form, name + QStringLiteral(".png"));
    }
};

TEST_F(ScreenshotsForm9Form10, Form9AfterGrade) { gradeAtLevelThree("Form9"); }
TEST_F(ScreenshotsForm9Form10, Form10AfterGrade) { gradeAtLevelThree("Form10"); }

} // namespace
} // namespace sansu::test
