#include "frame/drill_form.h"

#include "frame/answer_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

// The keyboard in a drill window: where the focus goes as the window opens,
// starts and grades, the order Tab takes, and which key pressed Start.
namespace sansu {
namespace {

bool canFocus(const QWidget* w, const QWidget* window)
{
    return w && w->isVisibleTo(window) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The keyboard focus in a box, with its text selected so that typing replaces it.
void focusBox(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(w))
        box->selectAll();
}

} // namespace

// The pupil can type at once: the first box Grade reads takes the keyboard
// focus (without problems given, the first answer box in tab order). In a
// window that is not active Qt keeps it as the focus for when it becomes so.
void DrillForm::focusFirstAnswer()
{
    if (QWidget* first = speech_ ? speech_->firstBox() : nullptr; canFocus(first, this)) {
        focusBox(first);
        return;
    }
    QWidget* w = this;
    while ((w = w->nextInFocusChain()) != this) {
        if (qobject_cast<AnswerBox*>(w) && canFocus(w, this)) {
            focusBox(w);
            return;
        }
    }
}

// After Grade the pupil is at the first wrong answer; with none wrong the
// focus stays where it was, unless Grade hid what had it. It never lands on
// a button that would throw the graded sheet away.
void DrillForm::focusAfterGrade(QWidget* before)
{
    if (QWidget* wrong = speech_ ? speech_->firstWrong() : nullptr; canFocus(wrong, this))
        focusBox(wrong);
    else if (canFocus(before, this))
        before->setFocus(Qt::OtherFocusReason);
    else
        focusFirstAnswer();
}

// A pupil with the keyboard starts with Start.
void DrillForm::focusStart()
{
    if (QWidget* start = button(QStringLiteral("Command1")); canFocus(start, this))
        start->setFocus(Qt::OtherFocusReason);
}

// Tab goes through the drill's own controls in the order it made them (its
// answers in reading order), then to Grade and End, and only then to Start,
// so that a pupil who tabs on from the last answer cannot draw new problems
// over the sheet by accident. The level, the print button and the header
// boxes follow Start.
void DrillForm::arrangeTabOrder()
{
    QList<QWidget*> frame;
    for (const char* name : {"Command3", "Command2", "Command1", "Option5", "Option6", "Option7", "Command5",
                             "Text11(0)", "Text11(1)", "Text11(2)"}) {
        if (QWidget* w = control(QLatin1String(name)))
            frame << w;
    }
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && !frame.contains(w))
            chain << w;
    }
    chain += frame;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A Start pressed from the keyboard is told from one pressed with the mouse.
bool DrillForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button(QStringLiteral("Command1"))) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
                startKeyPressed_ = true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            startKeyPressed_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sansu
