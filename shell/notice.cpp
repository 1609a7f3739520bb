/*
 * Keeps one label per window and object name, and shows it under a control or at the window's
 * foot. Both ways go through place(), which finds or makes the label, fits it to its text and sets
 * its timer; the move comes after, since the position depends on the fitted size. A label that
 * times out or is dismissed is only hidden, and serves again.
 */
#include "shell/notice.h"

#include "frame/fonts.h"

namespace sansu {
namespace {

constexpr int kFootMargin = 6;

// Where a notice of `size` stands just below `control`, inside the control's
// window; above the control where there is no room below.
QPoint PlaceBelow(const QWidget* control, QSize size)
{
    const QWidget* window = control->window();
    const QRect c(control->mapTo(window, QPoint()), control->size());
    const int x = qBound(0, c.left(), qMax(0, window->width() - size.width()));
    // bottom() is the control's last row: for a control at y 100, 20 high, y is 122. A notice 25
    // high then needs a window 147 high, or goes above, to 72.
    int y = c.bottom() + 3;
    if (y + size.height() > window->height())
        y = qMax(0, c.top() - 3 - size.height());
    return {x, y};
}

} // namespace

Notice::Notice(QWidget* window, const QString& name)
    : QLabel(window)
{
    setObjectName(name);
    setAccessibleName(QStringLiteral("おしらせ"));
    setFont(DesignFont(Face::Gothic, 9, true));
    setStyleSheet(QStringLiteral("QLabel { background-color: #ffffe0; color: #000000;"
                                 " border: 1px solid #808080; padding: 2px 6px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

Notice* Notice::place(QWidget* window, const QString& name, const QString& text, std::chrono::milliseconds shownFor)
{
    auto* notice = window->findChild<Notice*>(name, Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window, name);
    notice->setText(text);
    notice->adjustSize();
    notice->raise();
    notice->show();
    // Starting a running timer begins the wait anew. Without the stop, an earlier notice's timeout
    // would hide one meant to stay.
    if (shownFor > kUntilReplaced)
        notice->timer_.start(shownFor);
    else
        notice->timer_.stop();
    return notice;
}

Notice* Notice::showBelow(QWidget* control, const QString& name, const QString& text, std::chrono::milliseconds shownFor)
{
    Notice* notice = place(control->window(), name, text, shownFor);
    notice->move(PlaceBelow(control, notice->size()));
    return notice;
}

Notice* Notice::showAtFoot(QWidget* window, const QString& name, const QString& text, std::chrono::milliseconds shownFor)
{
    Notice* notice = place(window, name, text, shownFor);
    notice->move(kFootMargin, qMax(0, window->height() - notice->height() - kFootMargin));
    return notice;
}

void Notice::dismiss(QWidget* window, const QString& name)
{
    if (auto* notice = window->findChild<Notice*>(name, Qt::FindDirectChildrenOnly))
        notice->hide();
}

} // namespace sansu
