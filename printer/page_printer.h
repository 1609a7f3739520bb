#pragma once

#include "printer/page_recording.h"

#include <vector>

class QWidget;

namespace sansu {

// Where a window sends the pages it prints. The window records its pages
// (RecordPage, or its own drawing into a recording) and hands them over; it
// knows nothing of the printer, of the module that reaches it or of what is
// said about it. The program gives one to every window it opens.
class PagePrinter {
public:
    virtual ~PagePrinter() = default;
    // Prints `pages` as one document, one job named by the first page's
    // title, without holding up the windows, and returns at once. `button`
    // is the control that asked: a short notice below it says what became
    // of the pages.
    virtual void printPages(std::vector<PageRecording> pages, QWidget* button) = 0;
};

// Prints the client area of `page` as it is shown (without its notices).
inline void PrintShownPage(PagePrinter& printer, QWidget* page, QWidget* button)
{
    printer.printPages({RecordPage(page)}, button);
}

} // namespace sansu
