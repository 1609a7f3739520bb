// Pictures of the addition and subtraction elevator, for people to look at
// (see screenshots_test.cpp for how they are taken).
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QDir>
#include <QPixmap>
#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm14 : public ProgramFixture {
protected:
    // One Start of the chosen operation and level, most answers typed, Grade.
    void startTypeAndGrade(QWidget* form, const char* option, const char* level, int count, int left, int right,
                           const QStringList& answers)
    {
        find<QRadioButton>(form, option)->setChecked(true);
        find<QRadioButton>(form, level)->setChecked(true);
        random.push(left, count).push(right, count);
        click(form, "Command1");
        for (int k = 0; k < answers.size(); ++k)
            type(form, ArrayName("Text1", k), answers[k]);
        click(form, "Command3");
        static_cast<DrillForm*>(form)->tick();
    }
};

TEST_F(ScreenshotsForm14, Form14SubtractionAfterGrade)
{
    QWidget* form = open("Form14");
    // Level 2: 107 and 250.
    startTypeAndGrade(form, "Option2", "Option6", 899, 6, 149,
                      {"535", "428", "321", "214", "100", "0", "1250", "1000", "", "500", "250", "0"});
    saveScreenshot(form, "Form14.png");
}

TEST_F(ScreenshotsForm14, Form14Level3AdditionAfterGrade)
{
    QWidget* form = open("Form14");
    // Level 3: the largest number on the left, the smallest on the right.
    startTypeAndGrade(form, "Option1", "Option7", 899999, 899998, 0,
                      {"1819998", "2729997", "3639996", "4549995", "5459994", "6369993", "20002"});
    saveScreenshot(form, "Form14-level3.png");
}

} // namespace
} // namespace sansu::test
