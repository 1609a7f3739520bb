#pragma once

#include <QString>

namespace sansu {

// What became of pages sent to the printer.
enum class PrintOutcome {
    Printed,   // the printer finished them (a file: written whole)
    Sent,      // in the print queue, and still waiting for the printer when the wait for it was over
    NoPrinter, // no default printer, or a print server that failed
    Failed,    // not written whole, not taken by the printer, or aborted, stopped or cancelled there
    Busy,      // other pages were still on their way, so these were not sent
    NoAnswer,  // the print server did not answer within the wait; the pages are not sent
};

// The notice that says it, below the print button.
QString PrintOutcomeText(PrintOutcome outcome);
// The notice while pages are on their way and the printer has not finished them.
QString PrintingText();

} // namespace sansu
