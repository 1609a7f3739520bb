// Pictures of the start-up windows, the two menu pages, みやすさ and the print notices. Runs when
// SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh); otherwise each
// case only checks that the window renders to a non-empty image.
#include "support/program_fixture.h"

#include "shell/notice.h"

#include <QDir>
#include <QPixmap>
#include <QRadioButton>

namespace sansu::test {
namespace {

class ScreenshotsShell : public ProgramFixture {};

TEST_F(ScreenshotsShell, ShellWindows)
{
    for (const char* name : {"frmSplash", "frmLogin", "Form1", "Form2", "frmLook"})
        saveScreenshot(open(QString::fromLatin1(name)), QString::fromLatin1(name) + ".png");
}

// みやすさ with a size chosen that this run was not started with: the note
// that it applies from the next start. The size of the start is chosen
// again afterwards, for the tests that follow.
TEST_F(ScreenshotsShell, LookWindowWithItsSizeNote)
{
    QWidget* window = open(QStringLiteral("frmLook"));
    auto* later = find<QRadioButton>(window, QStringLiteral("optSize150"));
    auto* now = find<QRadioButton>(window, QStringLiteral("optSize100"));
    ASSERT_TRUE(later && now && now->isChecked());
    later->click();
    settle();
    EXPECT_TRUE(find(window, QStringLiteral("lblSizeNote"))->isVisible());
    saveScreenshot(window, QStringLiteral("frmLook_size_note.png"));
    now->click();
    settle();
}

// The notices below the print buttons, the longest one on each page.
TEST_F(ScreenshotsShell, PrintNotices)
{
    const std::pair<const char*, const char*> buttons[] = {{"Form1", "Command2"}, {"Form2", "Command2"}, {"Form18", "Command6"}};
    for (const auto& [page, button] : buttons) {
        QWidget* window = open(QString::fromLatin1(page));
        settle();
        Notice::showBelow(find(window, QString::fromLatin1(button)), Notice::Kind::Printing,
                          PrintOutcomeText(PrintOutcome::NoPrinter));
        saveScreenshot(window, QString::fromLatin1(page) + "_print_notice.png");
    }
}

} // namespace
} // namespace sansu::test
