#include "frame/scroll_to_fit.h"

#include "frame/twips.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace sansu {
namespace {

// Room kept around a control the view scrolls to: about a row of answers,
// so that the problem beside a box or above it comes into view with it.
constexpr int kAirTwips = 360;

constexpr char kViewName[] = "ScrollToFitView";

// The frame the window manager puts round `window`: its own once it has
// one, before that the frame of the program's other framed windows.
QMargins FrameOf(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const QWindow* own = window->windowHandle(); own && own->isVisible() && !own->frameMargins().isNull())
        return own->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || (other->windowFlags() & Qt::FramelessWindowHint))
            continue;
        if (const QWindow* handle = other->windowHandle(); handle && !handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    return {};
}

// Moves the controls of `from` to `to`, in their stacking order, each
// hidden where it was hidden on purpose and shown with `to` otherwise; the
// window's focus widget keeps the focus. Within one window the order of Tab
// stays as it was.
void MoveControls(QWidget* from, QWidget* to, const QWidget* except)
{
    QWidget* window = from->window();
    QWidget* focused = window->focusWidget();
    const QObjectList children = from->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w == except || w->isWindow())
            continue;
        const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        w->setParent(to);
        if (hidden)
            w->hide();
        else if (to->isVisible())
            w->show();
    }
    if (focused && window->focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

// Where a view shows from along one of its axes so that a control from
// `from`, `size` long, is whole on view, with `air` before and after it where
// there is room: where it shows from now if the control is on view already.
int Follow(int shown, int length, int from, int size, int air)
{
    const int end = from + size;
    if (from >= shown && end <= shown + length)
        return shown;
    if (size + 2 * air > length)
        return size >= length ? from : from - (length - size) / 2;
    return end > shown + length ? end + air - length : from - air;
}

} // namespace

ScrollToFit::ScrollToFit(QWidget* window)
    : window_(window)
{
    setObjectName(QStringLiteral("ScrollToFit"));
    // Not among the window's children, whose order is the window's own
    // (what lies under what); it goes when the window goes.
    connect(window, &QObject::destroyed, [fit = this] { delete fit; });
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });
}

QWidget* ScrollToFit::surfaceOf(QWidget* window)
{
    const auto* view = window->findChild<QScrollArea*>(QLatin1String(kViewName), Qt::FindDirectChildrenOnly);
    return view && view->widget() ? view->widget() : window;
}

bool ScrollToFit::eventFilter(QObject* watched, QEvent* event)
{
    // A key pressed in a control the pupil has scrolled away from brings it
    // back on view before it takes the key.
    if (event->type() == QEvent::KeyPress && view_ && watched->isWidgetType() && view_->widget()
        && view_->widget()->isAncestorOf(static_cast<QWidget*>(watched))) {
        keepInView(static_cast<QWidget*>(watched));
        return false;
    }
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
            // Before the window is on screen: it appears already fitted. At
            // its first showing the window is polished before its controls
            // are shown, when they move at the least cost.
            if (!event->spontaneous() && window_->windowHandle()) {
                if (!watching_) {
                    designed_ = window_->size();
                    fixedSize_ = window_->minimumSize() == window_->maximumSize();
                    watching_ = true;
                }
                watchScreen();
                fit();
            }
            break;
        case QEvent::Resize:
            if (view_)
                view_->setGeometry(window_->rect());
            break;
        case QEvent::Move:
            // The window manager has framed the window, with a frame other
            // than the one reckoned with.
            if (watching_ && FrameOf(window_) != frame_)
                fit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScrollToFit::watchScreen()
{
    QWindow* handle = window_->windowHandle();
    if (handle && handle != handle_) {
        handle_ = handle;
        connect(handle, &QWindow::screenChanged, this, [this] {
            watchScreen();
            fit();
        });
    }
    if (window_->screen() == screen_)
        return;
    disconnect(screenArea_);
    screen_ = window_->screen();
    if (screen_)
        screenArea_ = connect(screen_, &QScreen::availableGeometryChanged, this, &ScrollToFit::fit);
}

void ScrollToFit::fit()
{
    const QScreen* screen = window_->screen();
    if (!screen || !watching_)
        return;
    const QRect area = screen->availableGeometry();
    frame_ = FrameOf(window_);
    const QSize room = area.size().shrunkBy(frame_);
    if (designed_.width() <= room.width() && designed_.height() <= room.height()) {
        scrollOut();
        return;
    }
    // A scroll bar one way takes room from the other.
    const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    bool down = designed_.height() > room.height();
    bool across = designed_.width() + (down ? bar : 0) > room.width();
    down = down || designed_.height() + (across ? bar : 0) > room.height();
    across = across || designed_.width() + (down ? bar : 0) > room.width();
    const QSize size(std::min(designed_.width() + (down ? bar : 0), room.width()),
                     std::min(designed_.height() + (across ? bar : 0), room.height()));
    scrollInto();
    if (fixedSize_)
        window_->setFixedSize(size);
    else
        window_->resize(size);
    view_->setGeometry(window_->rect());
    // The frame inside the available area, where it stood out of it.
    const QRect outer(window_->pos(), size.grownBy(frame_));
    const QPoint to(std::clamp(outer.x(), area.left(), area.right() + 1 - outer.width()),
                    std::clamp(outer.y(), area.top(), area.bottom() + 1 - outer.height()));
    if (to != outer.topLeft())
        window_->move(to);
}

void ScrollToFit::scrollInto()
{
    if (view_)
        return;
    auto* view = new QScrollArea(window_);
    view->setObjectName(QLatin1String(kViewName));
    view->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control, as it did before: the view and its
    // bars never take the focus.
    view->setFocusPolicy(Qt::NoFocus);
    view->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    view->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // Spoken as the rest of the window is.
    view->horizontalScrollBar()->setAccessibleName(QStringLiteral("よこの スクロールバー"));
    view->verticalScrollBar()->setAccessibleName(QStringLiteral("たての スクロールバー"));
    // The window's own ground shows where its controls leave it.
    view->viewport()->setAutoFillBackground(false);
    view->setWidgetResizable(true);
    auto* surface = new QWidget(view->viewport());
    surface->setObjectName(QStringLiteral("ScrollToFitSurface"));
    surface->setMinimumSize(designed_);
    surface->resize(designed_);
    MoveControls(window_, surface, view);
    view->setWidget(surface);
    view->setGeometry(window_->rect());
    view->show();
    view_ = view;
    // Page Up and Page Down page through the window from the keyboard, so
    // that text below the last control can be read too. As shortcuts they
    // reach the view before the control with the focus gets the key, which
    // would bring that control back on view first.
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
                                    std::pair{Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub}}) {
        auto* page = new QShortcut(QKeySequence(key), view);
        connect(page, &QShortcut::activated, view, [view, action = step] { view->verticalScrollBar()->triggerAction(action); });
    }
    qApp->installEventFilter(this);
    keepInView(window_->focusWidget());
}

void ScrollToFit::scrollOut()
{
    if (!view_)
        return;
    qApp->removeEventFilter(this);
    MoveControls(view_->widget(), window_, nullptr);
    delete view_;
    if (fixedSize_)
        window_->setFixedSize(designed_);
    else
        window_->resize(designed_);
}

// The whole control, not only its text cursor as the view itself would keep
// in view: a box shows with its border.
void ScrollToFit::keepInView(QWidget* focused)
{
    QWidget* surface = view_ ? view_->widget() : nullptr;
    if (!surface || !focused || !surface->isAncestorOf(focused))
        return;
    const QPoint at = focused->mapTo(surface, QPoint());
    const QRect shown(-surface->pos(), view_->viewport()->size());
    const int air = Twips(kAirTwips);
    view_->horizontalScrollBar()->setValue(Follow(shown.x(), shown.width(), at.x(), focused->width(), air));
    view_->verticalScrollBar()->setValue(Follow(shown.y(), shown.height(), at.y(), focused->height(), air));
}

} // namespace sansu
