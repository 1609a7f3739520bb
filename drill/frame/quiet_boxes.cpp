#include "frame/quiet_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace sansu {
namespace {

QPointer<QWidget> quietWindow;

bool unsent(const QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::DescriptionChanged:
        break;
    default:
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(event->object());
    return box && box->window() == quietWindow && box != QApplication::focusWidget();
}

void sendQuietly(QAccessibleEvent* event)
{
    if (unsent(event))
        return;
    // The toolkit sends to the screen reader only where no handler is set:
    // this one steps aside while the event goes on its way.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(sendQuietly);
}

} // namespace

QuietBoxes::QuietBoxes(QWidget* window)
{
    if (quietWindow || !window)
        return;
    holds_ = true;
    quietWindow = window;
    QAccessible::installUpdateHandler(sendQuietly);
}

QuietBoxes::~QuietBoxes()
{
    if (!holds_)
        return;
    QAccessible::installUpdateHandler(nullptr);
    quietWindow = nullptr;
}

} // namespace sansu
