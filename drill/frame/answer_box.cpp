#include "frame/answer_box.h"

#include <QAccessible>
#include <QKeyEvent>

namespace sansu {

AnswerBox::AnswerBox(QWidget* parent)
    : TextBox(parent)
{
}

bool AnswerBox::focusNeighbour(QWidget* from, bool forward)
{
    QWidget* w = from;
    // The tab chain is a ring over every focusable widget of the window.
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // Skipping `from` itself lets a lone box go once round the ring and return false.
        if (w != from && qobject_cast<AnswerBox*>(w) && w->isEnabled()
            && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (auto* box = qobject_cast<AnswerBox*>(w))
                box->selectAll();
            return true;
        }
    } while (w != from && w != nullptr);
    return false;
}

void AnswerBox::focusInEvent(QFocusEvent* event)
{
    // Sent before the toolkit tells of the focus: a screen reader that kept
    // this box's description from before (a step may have changed it
    // quietly, see QuietBoxes) reads it again as it says the box.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QLineEdit::focusInEvent(event);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNeighbour(this, !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    TextBox::keyPressEvent(event);
}

} // namespace sansu
