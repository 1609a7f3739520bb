// Form18, the guide page: opened from Form1, closed back to it, printed.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/twips.h"

#include <QFontMetrics>
#include <QPointer>

namespace sansu::test {
namespace {

using GuidePageTest = ProgramFixture;

// Putting Form1 in front before the second press means the press itself has to change the active
// window. Comparing against the first guide pointer then shows that the page was reused and no
// second one was built.
TEST_F(GuidePageTest, GuideButtonOpensThePageAndBringsItForwardWhenOpen)
{
    QWidget* guide = openFromMenu("Form1", "Command1(8)", "Form18");
    ASSERT_NE(guide, nullptr);
    QWidget* menu = window("Form1");
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("ガイド"));
    EXPECT_EQ(guide->size(), QSize(Twips(9810), Twips(8400)));
    EXPECT_EQ(find<QPushButton>(guide, "Command3")->text(), QStringLiteral("とじる"));
    EXPECT_EQ(find<QPushButton>(guide, "Command6")->text(), QStringLiteral("いんさつ"));

    // Once the menu is in front again, "ガイド" brings the same page forward.
    open("Form1");
    settle();
    // An ASSERT, because with the guide still in front the final active-window check would pass
    // even if the button did nothing.
    ASSERT_EQ(QApplication::activeWindow(), menu);
    click(menu, "Command1(8)");
    settle();
    EXPECT_EQ(window("Form18"), guide);
    EXPECT_EQ(QApplication::activeWindow(), guide);
}

TEST_F(GuidePageTest, CloseLeavesForm1InFrontAndTheGuideClosed)
{
    // Also when Form1 is not open, "とじる" brings it up.
    for (bool menuOpen : {true, false}) {
        if (menuOpen)
            open("Form1");
        // QPointer turns null by itself when the widget is destroyed, so it can still be examined
        // after the page has closed. A plain pointer would dangle there.
        QPointer<QWidget> guide = open("Form18");
        settle();
        click(guide, "Command3");
        settle();
        // A page that was merely hidden would leave the pointer set, so this demands destruction
        // and not just disappearance.
        EXPECT_TRUE(guide.isNull()) << "menu open: " << menuOpen;
        EXPECT_EQ(window("Form18"), nullptr);
        QWidget* menu = window("Form1");
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), menu);
        // Form1 is on screen at the end of either pass. Without closing it here, the second pass
        // would not start without a menu.
        program.registry().closeAll();
        settle();
    }
}

TEST_F(GuidePageTest, PrintKeepsThePageOpen)
{
    open("Form1");
    QWidget* guide = open("Form18");
    settle();
    click(guide, "Command6");
    settle();
    EXPECT_EQ(window("Form18"), guide);
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(GuidePageTest, EveryTextFitsItsBox)
{
    QWidget* guide = open("Form18");
    settle();
    // Heading and paragraph, then fifteen rows of a name and a one-line description.
    std::vector<QLabel*> labels{find<QLabel>(guide, "Label1"), find<QLabel>(guide, "Label2")};
    for (int k = 0; k < 15; ++k) {
        auto* name = find<QLabel>(guide, ArrayName("Label3", k));
        auto* description = find<QLabel>(guide, ArrayName("Label4", k));
        ASSERT_TRUE(name && description);
        // Name and description must start at the same height. The overlap check below relies on
        // this, as it looks only at the name.
        EXPECT_EQ(name->y(), description->y()) << k;
        // labels.back() is the description of the row above. For row 0 it would be the paragraph
        // Label2, so that row is left out. bottom() is the last pixel line inside a box, so a
        // greater y means the rows share none.
        if (k > 0) {
            EXPECT_GT(name->y(), labels.back()->geometry().bottom()) << "row " << k << " overlaps the one above";
        }
        EXPECT_FALSE(name->text().isEmpty());
        EXPECT_FALSE(description->text().isEmpty());
        labels.push_back(name);
        labels.push_back(description);
    }
    EXPECT_EQ(find<QLabel>(guide, "Label3(0)")->y(), Twips(2640));
    EXPECT_LE(find<QLabel>(guide, "Label3(14)")->geometry().bottom(), guide->height());
    EXPECT_EQ(guide->findChild<QLabel*>("Label3(15)"), nullptr);

    for (QLabel* label : labels) {
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        // The box is as wide as the label but 10000 high, so the text wraps as it would in the
        // label and the resulting height is what it really needs.
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString() << " is cut off";
        // Only the rows are held to a single line; the heading and the paragraph may wrap as long
        // as their height suffices.
        if (label->objectName().startsWith("Label3") || label->objectName().startsWith("Label4")) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString() << " needs more than one line";
        }
    }
}

} // namespace
} // namespace sansu::test
