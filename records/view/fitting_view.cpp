#include "records/view/fitting_view.h"

#include "frame/twips.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <algorithm>

namespace sansu {

FittingView::FittingView(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("RecordsView"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // Spoken as the program's other views that scroll.
    horizontalScrollBar()->setAccessibleName(QStringLiteral("よこの スクロールバー"));
    verticalScrollBar()->setAccessibleName(QStringLiteral("たての スクロールバー"));
    // The window's own ground shows where the controls leave it.
    viewport()->setAutoFillBackground(false);
    setWidget(content);
    // A text of another height (the note of what could not be read) changes
    // what the layout needs.
    content->installEventFilter(this);
    // Whole, with a little room round it, whether the focus came by Tab, by
    // a click or from the window itself.
    connect(qApp, &QApplication::focusChanged, this, [this, content](QWidget*, QWidget* now) {
        if (now && content->isAncestorOf(now))
            ensureWidgetVisible(now, Twips(150), Twips(150));
    });
}

bool FittingView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fit();
    return QScrollArea::viewportEvent(event);
}

bool FittingView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fit();
    return QScrollArea::eventFilter(watched, event);
}

void FittingView::fit()
{
    QWidget* content = widget();
    if (!content)
        return;
    const QSize room = viewport()->size();
    const QSize least = content->minimumSizeHint();
    const int width = std::max(room.width(), least.width());
    const QLayout* layout = content->layout();
    // A word-wrapped text may need more lines at this width than the least
    // the layout reckons at its own.
    const int height = std::max(least.height(), layout && layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width) : 0);
    content->resize(width, std::max(room.height(), height));
}

} // namespace sansu
