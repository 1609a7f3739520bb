#include "frame/undo_offer.h"

#include "frame/control_def.h"
#include "frame/look.h"
#include "frame/notice_look.h"
#include "frame/rounded_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace sansu {

QString UndoOffer::text() { return QStringLiteral("もんだいを あたらしく しました"); }

QString UndoOffer::spokenText()
{
    return QStringLiteral("もんだいを あたらしく しました。 まえの もんだいに もどすときは、 シフト タブで"
                          " もとに もどす ボタンへ いって、 おしてね");
}

QString UndoOffer::takenBackText() { return QStringLiteral("まえの もんだいに もどしました"); }

UndoOffer::UndoOffer(QWidget* window)
    : QFrame(window)
{
    setObjectName(QStringLiteral("UndoOffer"));
    setStyleSheet(NoticeStyle(QStringLiteral("#UndoOffer")));
    label_ = new QLabel(text(), this);
    label_->setFont(NoticeFont());
    // Its text in the notices' ink, whatever the colours shown.
    SetDesignColours(label_, rgb::black, std::nullopt);
    button_ = new RoundedButton(QStringLiteral("もとに もどす"), rgb::lightBlue, rgb::black, this);
    button_->setObjectName(QStringLiteral("cmdUndoStart"));
    button_->setFont(NoticeFont());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(8);
    row->addWidget(label_);
    row->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, &UndoOffer::taken);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        withdraw();
        emit expired();
    });
    hide();
}

// Beside the control, level with it, or else just below it, as the other
// notices stand, or above it: wherever it covers nothing the pupil works
// with now (an answer, a button). The date and name boxes may lie under it
// for its while.
bool UndoOffer::mayCover(const QWidget* w) const
{
    return w == this || isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus
        || w->objectName().startsWith(QLatin1String("Text11("));
}

QPoint UndoOffer::placeNear(const QWidget* control) const
{
    // The window, or the surface of the view it scrolls (which holds the
    // controls, and this offer with them).
    const QWidget* within = parentWidget();
    const QRect c(control->mapTo(within, QPoint()), control->size());
    const QSize s = size();
    const QPoint below = NoticePlaceBelow(control, s, within);
    const QPoint candidates[] = {
        {c.left() - 3 - s.width(), c.top()},
        below,
        {below.x(), c.top() - 3 - s.height()},
        {c.right() - s.width(), c.bottom() + 3},
    };
    const auto clear = [&](QPoint at) {
        const QRect r(at, s);
        if (!within->rect().contains(r))
            return false;
        for (const QWidget* w : within->findChildren<QWidget*>()) {
            if (mayCover(w) || !w->isVisibleTo(within))
                continue;
            if (r.intersects(QRect(w->mapTo(within, QPoint()), w->size())))
                return false;
        }
        return true;
    };
    for (const QPoint at : candidates)
        if (clear(at))
            return at;
    return below;
}

void UndoOffer::showBelow(QWidget* control)
{
    adjustSize();
    move(placeNear(control));
    raise();
    show();
    timer_->start(kShownFor);
}

bool UndoOffer::event(QEvent* event)
{
    if (event->type() == kColoursChanged)
        setStyleSheet(NoticeStyle(QStringLiteral("#UndoOffer")));
    return QFrame::event(event);
}

void UndoOffer::withdraw()
{
    timer_->stop();
    hide();
}

} // namespace sansu
