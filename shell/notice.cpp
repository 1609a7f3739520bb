#include "shell/notice.h"

#include "frame/fonts.h"
#include "printer/page_recording.h"

namespace sansu {
namespace {

constexpr int kFootMargin = 6;

// Each kind's line, found in its window by this name.
QString NameOf(Notice::Kind kind)
{
    return kind == Notice::Kind::Printing ? QStringLiteral("PrintNotice") : QStringLiteral("RecordsNotice");
}

// Where a notice of `size` stands just below `control`, inside the control's
// window; above the control where there is no room below.
QPoint PlaceBelow(const QWidget* control, QSize size)
{
    const QWidget* window = control->window();
    const QRect c(control->mapTo(window, QPoint()), control->size());
    const int x = qBound(0, c.left(), qMax(0, window->width() - size.width()));
    int y = c.bottom() + 3;
    if (y + size.height() > window->height())
        y = qMax(0, c.top() - 3 - size.height());
    return {x, y};
}

} // namespace

std::chrono::milliseconds Notice::shownFor(Kind kind)
{
    // A records notice says more, and more that matters, than a print's.
    return kind == Kind::Printing ? std::chrono::milliseconds(4000) : std::chrono::milliseconds(8000);
}

Notice::Notice(QWidget* window, Kind kind)
    : QLabel(window)
{
    setObjectName(NameOf(kind));
    setAccessibleName(QStringLiteral("おしらせ"));
    setFont(DesignFont(Face::Gothic, 9, true));
    setStyleSheet(QStringLiteral("QLabel { background-color: #ffffe0; color: #000000;"
                                 " border: 1px solid #808080; padding: 2px 6px; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It speaks of the window, and is not part of it.
    KeepOffPrintedPage(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

Notice* Notice::place(QWidget* window, Kind kind, const QString& text, std::chrono::milliseconds shownFor)
{
    auto* notice = window->findChild<Notice*>(NameOf(kind), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window, kind);
    notice->setText(text);
    notice->adjustSize();
    notice->raise();
    notice->show();
    if (shownFor > kUntilReplaced)
        notice->timer_.start(shownFor);
    else
        notice->timer_.stop();
    return notice;
}

Notice* Notice::showBelow(QWidget* control, Kind kind, const QString& text)
{
    return showBelow(control, kind, text, shownFor(kind));
}

Notice* Notice::showBelow(QWidget* control, Kind kind, const QString& text, std::chrono::milliseconds shownFor)
{
    Notice* notice = place(control->window(), kind, text, shownFor);
    notice->move(PlaceBelow(control, notice->size()));
    return notice;
}

Notice* Notice::showAtFoot(QWidget* window, Kind kind, const QString& text)
{
    Notice* notice = place(window, kind, text, shownFor(kind));
    notice->move(kFootMargin, qMax(0, window->height() - notice->height() - kFootMargin));
    return notice;
}

void Notice::dismiss(QWidget* window, Kind kind)
{
    if (auto* notice = window->findChild<Notice*>(NameOf(kind), Qt::FindDirectChildrenOnly))
        notice->hide();
}

} // namespace sansu
