#pragma once

#include "shell/print_service.h"

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace sansu {

// A short line just below a print button that says what became of the page,
// gone again after a few seconds. Never a message box: nothing waits for the
// teacher, and the pupils' work goes on. Any short notice about a control
// (a fault that lost nothing) can be shown the same way, by its text.
class PrintNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShownFor{4000};
    // For a notice that stays until the next one takes its place.
    static constexpr std::chrono::milliseconds kUntilReplaced{0};

    // Shows `text` below `control`, inside the control's window, in place of
    // a notice already shown there.
    static PrintNotice* showBelow(QWidget* control, const QString& text, std::chrono::milliseconds shownFor = kShownFor);
    // Shows the notice of `outcome` below `button`.
    static PrintNotice* showBelow(QWidget* button, PrintOutcome outcome, std::chrono::milliseconds shownFor = kShownFor)
    {
        return showBelow(button, text(outcome), shownFor);
    }
    // Takes away the notice of a window, if one is shown.
    static void dismiss(QWidget* window);

    static QString text(PrintOutcome outcome);
    // While a page is on its way to the printer.
    static QString sendingText();

private:
    explicit PrintNotice(QWidget* window);

    QTimer timer_;
};

} // namespace sansu
