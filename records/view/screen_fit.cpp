/*
 * Sizes and places a window on a screen's free area, and fills a window with a scrolling view of
 * its content. FitOnScreen takes the frame's margins from FrameOf, subtracts them to find the room
 * for the window's inside, then adds them back to centre the whole.
 */
#include "records/view/screen_fit.h"

#include "records/view/fitting_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace sansu {
namespace {

// The frame's margins on each side. Equal rectangles mean no frame is known yet, so an estimate
// from the application's font stands in: a height of 16 gives borders of 4 and a top of 36.
QMargins FrameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    const int border = std::max(2, QFontMetrics(QApplication::font()).height() / 4);
    return {border, 2 * QFontMetrics(QApplication::font()).height() + border, border, border};
}

} // namespace

void FitOnScreen(QWidget* window, QSize designed)
{
    const QWidget* active = QApplication::activeWindow();
    // The screen of the window in use, so that a new window opens beside it; the window being
    // placed doesn't count as its own guide.
    const QScreen* screen = active && active != window ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    // Never below what the window's layout needs; a window that needs more
    // than the screen holds is as small as it can be.
    const QSize size = designed.boundedTo(room).expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    window->resize(size);
    const QSize whole = size.grownBy(frame);
    // An oversized window starts at the area's top left corner, since a negative offset would push
    // its title bar off the screen.
    window->move(area.left() + std::max(0, (area.width() - whole.width()) / 2),
                 area.top() + std::max(0, (area.height() - whole.height()) / 2));
}

void ShowScrolling(QWidget* window, QWidget* content)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new FittingView(content, window));
}

} // namespace sansu
