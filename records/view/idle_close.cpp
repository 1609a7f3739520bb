#include "records/view/idle_close.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace sansu {

IdleClose::IdleClose(QWidget* window, int ms)
    : QObject(window)
    , window_(window)
{
    timer_.setSingleShot(true);
    timer_.setInterval(ms);
    connect(&timer_, &QTimer::timeout, window_, [this] {
        // Its dialogs first, so that none is left waiting on a closed window
        // (a file dialog closes without an answer: nothing is written).
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window_ && w->isVisible() && ownedByWindow(w))
                w->close();
        window_->close();
    });
    qApp->installEventFilter(this);
    timer_.start();
}

IdleClose::~IdleClose()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool IdleClose::ownedByWindow(QObject* watched) const
{
    for (QObject* o = watched; o; o = o->parent())
        if (o == window_)
            return true;
    return false;
}

bool IdleClose::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::ShortcutOverride:
        if (ownedByWindow(watched))
            timer_.start();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sansu
