// Pictures of the fraction addition and subtraction drills after a Grade
// with right and wrong answers, for people to look at. Saved when
// SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh); otherwise each
// case only checks that the window renders.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm7Form8 : public ProgramFixture {
protected:
    static void answer(QWidget* form, const QStringList& wholes, const QStringList& cells)
    {
        for (int k = 0; k < 5; ++k)
            type(form, ArrayName("Text2", k), wholes[k]);
        for (int i = 0; i < 10; ++i)
            type(form, ArrayName("Text1", i), cells[i]);
    }
};

TEST_F(ScreenshotsForm7Form8, AdditionAfterGrade)
{
    QWidget* form = open("Form7");
    ASSERT_NE(form, nullptr);
    saveScreenshot(form, "Form7-open.png");
    // Level 3 with the largest terms: 539/490 + 539/490 and three-digit denominators.
    random.pushOneBased({11, 11, 9, 8, 5, 5, 3, 4, 10, 7}, 11);
    random.pushOneBased({49, 12, 3, 40, 27}, 49);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    // Right, not reduced, right, a whole part where there is none, right.
    answer(form, {"2", "1", "1", "1", "1"}, {"1", "5", "14", "20", "", "", "7", "10", "7", "10"});
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form7.png");
}

TEST_F(ScreenshotsForm7Form8, SubtractionAfterGrade)
{
    QWidget* form = open("Form8");
    ASSERT_NE(form, nullptr);
    // Level 3 with the largest terms: 1305/290 - 435/290, and smaller ones.
    const int draws[5][2] = {{15, 30}, {3, 9}, {8, 10}, {2, 13}, {1, 1}};
    for (const auto& d : draws)
        random.pushOneBased({d[0]}, 15).pushOneBased({d[1]}, 30);
    random.pushOneBased({29, 29, 2, 3, 2, 2, 1, 1, 29, 1}, 29);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    answer(form, {"3", "", "", "1", "0"}, {"", "", "9", "10", "1", "1", "3", "10", "2", "20"});
    click(form, "Command3");
    static_cast<DrillForm*>(form)->tick();
    saveScreenshot(form, "Form8.png");
}

} // namespace
} // namespace sansu::test
