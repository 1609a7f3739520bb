#pragma once

#include "shell/notice.h"
#include "shell/print_service.h"

#include <chrono>

namespace sansu {

// What became of a page, said just below the print button that sent it.
class PrintNotice {
public:
    static constexpr std::chrono::milliseconds kShownFor{4000};
    static constexpr std::chrono::milliseconds kUntilReplaced = Notice::kUntilReplaced;

    // Shows `text` below `control`, in place of a print notice already shown
    // in its window.
    static Notice* showBelow(QWidget* control, const QString& text, std::chrono::milliseconds shownFor = kShownFor);
    // Shows the notice of `outcome` below `button`.
    static Notice* showBelow(QWidget* button, PrintOutcome outcome, std::chrono::milliseconds shownFor = kShownFor)
    {
        return showBelow(button, text(outcome), shownFor);
    }
    // Takes away the print notice of a window, if one is shown.
    static void dismiss(QWidget* window);

    static QString text(PrintOutcome outcome);
    // While a page is on its way to the printer.
    static QString sendingText();
};

} // namespace sansu
