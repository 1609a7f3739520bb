#pragma once

#include "shell/print_service.h"

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace sansu {

// A short line just below a print button that says what became of the page,
// gone again after a few seconds. Never a message box: nothing waits for the
// teacher, and the pupils' work goes on.
class PrintNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShownFor{4000};

    // Shows the notice of `outcome` below `button`, inside the button's
    // window, in place of a notice already shown there.
    static PrintNotice* showBelow(QWidget* button, PrintOutcome outcome, std::chrono::milliseconds shownFor = kShownFor);
    // Takes away the notice of a window, if one is shown.
    static void dismiss(QWidget* window);

    static QString text(PrintOutcome outcome);

private:
    explicit PrintNotice(QWidget* window);

    QTimer timer_;
};

} // namespace sansu
