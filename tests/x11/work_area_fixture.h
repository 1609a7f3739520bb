#pragma once

// Windows under Xvfb on a screen whose free area the test sets, as a desktop's
// window manager tells a program where its panels are.
#include "support/program_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <cstdlib>

namespace sansu::test {

// The panel, in device pixels.
inline constexpr int kPanel = 48;

inline QRect DeviceScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {QPoint(), screen->geometry().size() * screen->devicePixelRatio()};
}

inline QScrollArea* ViewOf(QWidget* window) { return window->findChild<QScrollArea*>(QStringLiteral("ScrollToFitView")); }

// With a panel along the screen's foot from the start of each test, the
// whole screen free again after it.
class WorkAreaFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
        ASSERT_TRUE(SetWorkArea(DeviceScreen().adjusted(0, 0, 0, -kPanel))) << "the panel is not seen";
        // A text cursor that does not blink looks the same in every grab.
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QApplication::setCursorFlashTime(flashTime_);
        EXPECT_TRUE(SetWorkArea({}));
    }

    // Says to the program, as a desktop's window manager does, which part of the
    // screen its panels leave free (_NET_WORKAREA, in device pixels); an empty
    // rectangle: the whole screen. Returns once the screen reports it.
    static bool SetWorkArea(const QRect& device)
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QStringList args = device.isNull()
            ? QStringList{QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_WORKAREA")}
            : QStringList{QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                          QStringLiteral("32cccc"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                          QStringLiteral("%1,%2,%3,%4").arg(device.x()).arg(device.y()).arg(device.width()).arg(device.height())};
        if (QProcess::execute(QStringLiteral("xprop"), args) != 0)
            return false;
        // In the program's pixels, within the pixel that rounding may take.
        const QSize logical = device.isNull() ? screen->geometry().size() : device.size() / screen->devicePixelRatio();
        return runUntil(
            [&] {
                const QSize now = screen->availableGeometry().size();
                return std::abs(now.width() - logical.width()) <= 1 && std::abs(now.height() - logical.height()) <= 1;
            },
            5000);
    }

private:
    int flashTime_ = 0;
};

} // namespace sansu::test
