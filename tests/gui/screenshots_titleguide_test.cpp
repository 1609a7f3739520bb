// Pictures of Form1's title show and of the guide page Form18, for people
// to look at (see screenshots_test.cpp for how they are taken).
#include "support/program_fixture.h"

#include "shell/title_show.h"

#include <QDir>
#include <QPixmap>

namespace sansu::test {
namespace {

class ScreenshotsTitleGuide : public ProgramFixture {};

TEST_F(ScreenshotsTitleGuide, Form1DuringAndAfterTheTitleShow)
{
    QWidget* page = open("Form1");
    ASSERT_NE(page, nullptr);
    settle();
    auto* show = page->findChild<TitleShow*>();
    ASSERT_NE(show, nullptr);
    // The show's own frames, painted back to back.
    show->setPace({3.2, 30.0, false});
    QPixmap glide;
    QPixmap ellipses;
    QObject::connect(show, &TitleShow::framePainted, page, [&](ShowPhase phase, double seconds) {
        if (phase == ShowPhase::Glide && seconds > 0.45 && glide.isNull())
            glide = page->grab();
        if (phase == ShowPhase::Ellipses)
            ellipses = page->grab(); // the last one shows every family
    });
    QTest::mouseClick(find(page, "Image1"), Qt::LeftButton, {}, QPoint(600, 20));
    saveScreenshot(glide, "Form1_show_glide.png");
    saveScreenshot(ellipses, "Form1_show_ellipses.png");
    saveScreenshot(page, "Form1_after_show.png");
}

TEST_F(ScreenshotsTitleGuide, Form18)
{
    saveScreenshot(open("Form18"), "Form18.png");
}

} // namespace
} // namespace sansu::test
