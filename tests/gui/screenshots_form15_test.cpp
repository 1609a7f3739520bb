// A picture of the hundred-square game after a Grade with some wrong boxes.
// Saved when SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh);
// otherwise the case only checks that the window renders.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"

#include <QDir>
#include <QPixmap>
#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsForm15 : public ProgramFixture {};

TEST_F(ScreenshotsForm15, Form15Opened)
{
    saveScreenshot(open("Form15"), "Form15-open.png");
}

TEST_F(ScreenshotsForm15, Form15AfterGrade)
{
    QWidget* form = open("Form15");
    ASSERT_NE(form, nullptr);
    // Multiplication at level 3: the widest numbers the board shows.
    for (int c = 0; c < 10; ++c)
        random.push((c * 37 + 11) % 399, 399);
    for (int r = 0; r < 10; ++r)
        random.push((r * 23 + 5) % 249, 249);
    find<QRadioButton>(form, "Option3")->setChecked(true);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    const auto number = [&](const QString& name) { return text(form, name).toInt(); };
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            const int product = number(ArrayName("Label1", c)) * number(ArrayName("Label2", r));
            // Every seventh box a little off, so that some show corrections.
            const int typed = (r * 10 + c) % 7 == 3 ? product + 1 : product;
            type(form, ArrayName(QStringLiteral("Text%1").arg(r + 1), c), QString::number(typed));
        }
    static_cast<DrillForm*>(form)->tick();
    click(form, "Command3");
    saveScreenshot(form, "Form15.png");
}

} // namespace
} // namespace sansu::test
