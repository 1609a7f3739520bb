// Pictures of the notice that offers back the sheet a Start drew over, for
// people to look at. Saved when SANSU_SCREENSHOT_DIR names a folder
// (tools/screenshots.sh); otherwise each case only checks that the window
// renders.
#include "support/program_fixture.h"

#include "frame/undo_offer.h"

#include <QTest>

namespace sansu::test {
namespace {

class ScreenshotsUndo : public ProgramFixture {};

TEST_F(ScreenshotsUndo, TheOfferBelowStart)
{
    for (const char* name : {"Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10", "Form11",
                             "Form12", "Form14", "Form15", "Form16", "Form17"}) {
        QWidget* form = open(QLatin1String(name));
        ASSERT_NE(form, nullptr);
        activate(form);
        click(form, "Command1");
        QWidget* first = QApplication::focusWidget();
        QTest::mouseClick(first, Qt::LeftButton);
        QTest::keyClicks(first, QStringLiteral("12"));
        click(form, "Command1");
        auto* offer = form->findChild<UndoOffer*>();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->isVisible());
        // Whole inside the window, and clear of every answer box and button
        // (the date and name boxes may lie under it).
        EXPECT_TRUE(form->rect().contains(offer->geometry())) << name;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && !offer->isAncestorOf(w)
                && !w->objectName().startsWith(QLatin1String("Text11("))) {
                EXPECT_FALSE(offer->geometry().intersects(QRect(w->mapTo(form, QPoint()), w->size())))
                    << name << " covers " << w->objectName().toStdString();
            }
        }
        saveScreenshot(form, QStringLiteral("%1_undo.png").arg(QLatin1String(name)));
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
