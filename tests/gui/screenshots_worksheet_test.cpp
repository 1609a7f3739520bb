// Pictures for people to look at (tools/screenshots.sh): the notice below
// "いんさつ" on every drill window, the longest one, as a pupil sees it after
// pressing the button with the drill started.
#include "support/program_fixture.h"

#include "drill_catalogue.h"
#include "shell/notice.h"

namespace sansu::test {
namespace {

class ScreenshotsWorksheet : public ProgramFixture {};

TEST_F(ScreenshotsWorksheet, PrintNoticesOnTheDrills)
{
    for (const DrillEntry* entry : DrillCatalogue()) {
        QWidget* window = open(entry->form());
        ASSERT_NE(window, nullptr);
        click(window, QStringLiteral("Command1"));
        settle();
        Notice::showBelow(find(window, QStringLiteral("Command5")), Notice::Kind::Printing,
                          PrintOutcomeText(PrintOutcome::NoPrinter));
        saveScreenshot(window, entry->form() + QStringLiteral("_print_notice.png"));
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
