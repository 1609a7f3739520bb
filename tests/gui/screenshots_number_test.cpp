// Pictures of the equal-fractions and common-denominators drills, for people
// to look at. Saved when SANSU_SCREENSHOT_DIR names a folder
// (tools/screenshots.sh); otherwise each case only checks that the window
// renders.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsNumber : public ProgramFixture {};

TEST_F(ScreenshotsNumber, Form4AfterGrade)
{
    QWidget* form = open("Form4");
    ASSERT_NE(form, nullptr);
    // Level 3 with the largest draws, so that the widest numbers show:
    // 19/58 enlarged by 5, 95/290 to shrink, 2151/2868 to reduce.
    for (int i = 0; i < 36; ++i)
        random.pushUnit(0.99999994f);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    type(form, "Text1(0)", "95");
    type(form, "Text1(2)", "19");
    type(form, "Text1(4)", "3");
    type(form, "Text2(4)", "4");
    type(form, "Text1(5)", "2151");
    type(form, "Text2(5)", "2868");
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form4.png");
}

TEST_F(ScreenshotsNumber, Form5AfterGrade)
{
    QWidget* form = open("Form5");
    ASSERT_NE(form, nullptr);
    // Level 3: 19/58 and 17/57 come to 1083/3306 and 986/3306; the other
    // pairs are drawn at random.
    random.pushOneBased({19, 17}, 19);
    for (int i = 2; i < 12; ++i)
        random.push((i * 7) % 19, 19);
    random.pushOneBased({39, 38}, 39);
    for (int i = 2; i < 12; ++i)
        random.push((i * 11) % 39, 39);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    const QStringList answers{"1083", "3306", "986", "3306", "3", "12", "2", "12"};
    for (int k = 0; k < answers.size(); k += 2) {
        type(form, ArrayName("Text1", k / 2), answers[k]);
        type(form, ArrayName("Text2", k / 2), answers[k + 1]);
    }
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form5.png");
}

} // namespace
} // namespace sansu::test
