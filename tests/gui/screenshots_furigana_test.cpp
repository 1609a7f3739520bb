// Pictures of the sentences that carry ふりがな, with them turned on: the menu
// pages, the guide, the story's introduction and the board's question with
// the most readings. Saved as furigana-*.png when SANSU_SCREENSHOT_DIR names a
// folder (tools/screenshots.sh; the pictures of the windows as designed are
// grabbed with ふりがな off); otherwise the cases only check that the windows
// render.
#include "support/program_fixture.h"

#include "hundred/hundred_board.h"
#include "reading/furigana_setting.h"

#include <QLineEdit>

namespace sansu::test {
namespace {

class ScreenshotsFurigana : public ProgramFixture {
protected:
    void SetUp() override { SetFuriganaShown(true); }
    void TearDown() override { SetFuriganaShown(false); }
};

TEST_F(ScreenshotsFurigana, MenuPagesAndGuide)
{
    for (const char* name : {"Form1", "Form2", "Form18"})
        saveScreenshot(open(QLatin1String(name)), QStringLiteral("furigana-%1.png").arg(QLatin1String(name)));
}

TEST_F(ScreenshotsFurigana, StoryIntroduction) { saveScreenshot(open(QStringLiteral("Form13")), "furigana-Form13.png"); }

// Text4(6), the daimyo's journey, and Text8(8), the shot put: long questions
// with readings in most of their lines.
TEST_F(ScreenshotsFurigana, BoardQuestions)
{
    QWidget* form = open(QStringLiteral("Form16"));
    click(form, QStringLiteral("Command1"));
    for (const auto& [row, column] : {std::pair{3, 6}, std::pair{7, 7}}) {
        QTest::mouseClick(find<QLineEdit>(form, HundredBoard::boxName(row, column)), Qt::LeftButton);
        saveScreenshot(form, QStringLiteral("furigana-Form16-%1%2.png").arg(row).arg(column));
    }
}

} // namespace
} // namespace sansu::test
