// Pictures of the multiplication and division elevator, for people to look
// at (see screenshots_test.cpp for how they are taken).
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm17 : public ProgramFixture {
protected:
    // One Start at a level with n and m drawn as given, answers typed, Grade.
    void startTypeAndGrade(QWidget* form, const char* level, int nIndex, int nCount, int mIndex, int mCount,
                           const QStringList& answers)
    {
        find<QRadioButton>(form, level)->setChecked(true);
        random.push(nIndex, nCount).push(mIndex, mCount);
        click(form, "Command1");
        for (int k = 0; k < answers.size(); ++k)
            type(form, ArrayName("Text1", k), answers[k]);
        click(form, "Command3");
        static_cast<DrillForm*>(form)->tick();
    }
};

TEST_F(ScreenshotsForm17, Form17Level2AfterGrade)
{
    QWidget* form = open("Form17");
    // n = 9.8 (the largest products), m = 2.3.
    startTypeAndGrade(form, "Option6", 88, 89, 13, 16,
                      {"19.6", "58.8", "235.2", "1176", "7055", "49392", "417312", "139104", "34776", "6955.2",
                       "1159.2", "", "20.7"});
    saveScreenshot(form, "Form17.png");
}

TEST_F(ScreenshotsForm17, Form17Level1LargestAfterGrade)
{
    QWidget* form = open("Form17");
    // n = 9 and m = 9: the largest product 45360 and dividend 3265920.
    startTypeAndGrade(form, "Option5", 8, 9, 8, 9, {"18", "54", "216", "1080", "6480", "45360", "1632960"});
    saveScreenshot(form, "Form17-level1.png");
}

TEST_F(ScreenshotsForm17, Form17Level3AfterGrade)
{
    QWidget* form = open("Form17");
    // n = 0.97, m = 0.13: quotients with two decimals.
    startTypeAndGrade(form, "Option7", 87, 89, 3, 16, {"1.94", "5.82", "23.28"});
    saveScreenshot(form, "Form17-level3.png");
}

} // namespace
} // namespace sansu::test
