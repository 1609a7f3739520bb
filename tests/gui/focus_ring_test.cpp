// A child sees which button has the keyboard: on every button of every
// window, the focused look differs from the unfocused one by a ring at
// least two pixels deep whose colour contrasts at least 3:1 with what was
// there before (WCAG relative luminance).
#include "support/program_fixture.h"

#include "frame/rounded_controls.h"

#include <QApplication>
#include <QImage>
#include <cmath>
#include <set>

namespace sansu::test {
namespace {

double Luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Contrast, FollowsTheRelativeLuminanceOfWcag)
{
    EXPECT_NEAR(Contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
    EXPECT_NEAR(Contrast(0xFF0000, 0xFF0000), 1.0, 1e-9);
}

class FocusRingTest : public ProgramFixture {};

TEST_F(FocusRingTest, EveryButtonShowsARingOfAtLeast3To1AgainstItsUnfocusedLook)
{
    std::set<std::pair<QRgb, QRgb>> looks; // face and edge colours seen
    for (const QString& name : program.registry().names()) {
        QWidget* w = open(name);
        ASSERT_NE(w, nullptr);
        activate(w);
        for (QPushButton* button : w->findChildren<QPushButton*>()) {
            if (!dynamic_cast<RoundedButton*>(button))
                continue;
            button->show(); // also the buttons a window shows later (Form13's つぎへ)
            const std::string where = (name + QLatin1Char(' ') + button->objectName()).toStdString();
            button->clearFocus();
            const QImage plain = button->grab().toImage();
            button->setFocus();
            ASSERT_TRUE(button->hasFocus()) << where;
            const QImage ringed = button->grab().toImage();
            const int wd = plain.width();
            const int ht = plain.height();
            looks.insert({plain.pixel(4, ht / 2) & 0xFFFFFF, plain.pixel(wd / 2, 0) & 0xFFFFFF});
            // Inwards from the middle of each side, two pixels deep.
            double least = 21.0;
            QPoint at;
            for (int depth = 0; depth < 2; ++depth) {
                const QPoint points[] = {{wd / 2, depth}, {wd / 2, ht - 1 - depth}, {depth, ht / 2},
                                         {wd - 1 - depth, ht / 2}};
                for (const QPoint& p : points) {
                    if (const double c = Contrast(plain.pixel(p), ringed.pixel(p)); c < least) {
                        least = c;
                        at = p;
                    }
                }
            }
            EXPECT_GE(least, 3.0) << where << " at " << at.x() << "," << at.y() << ": " << least << ":1";
        }
        program.registry().closeAll();
        settle();
    }
    // The program's three button colours: light blue, pink violet, light pink.
    EXPECT_GE(looks.size(), 3u);
}

} // namespace
} // namespace sansu::test
