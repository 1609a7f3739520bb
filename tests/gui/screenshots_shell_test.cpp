// Pictures of the start-up windows and the two menu pages. Runs when
// SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh); otherwise each
// case only checks that the window renders to a non-empty image.
#include "support/program_fixture.h"

#include <QDir>
#include <QPixmap>

namespace sansu::test {
namespace {

class ScreenshotsShell : public ProgramFixture {};

TEST_F(ScreenshotsShell, ShellWindows)
{
    for (const char* name : {"frmSplash", "frmLogin", "Form1", "Form2"})
        saveScreenshot(open(QString::fromLatin1(name)), QString::fromLatin1(name) + ".png");
}

} // namespace
} // namespace sansu::test
