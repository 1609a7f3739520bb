#pragma once

#include "shell/printer.h"

#include <memory>

class QPrinter;

namespace sansu {

// Prints a recorded page on the printer's page layout, to the file the
// printer writes (its output file name) or else as a job to its print queue.
// On any thread. True only when the whole page got there: a file cut off by a
// full disk is removed again, and a queue that does not take the job is
// reported. The page goes to the queue as this program's own PDF document,
// so that every write on its way is checked.
bool PrintRecording(const PageRecording& page, QPrinter& printer);

// A printer of the toolkit's as the program's Printer: each page is a job
// named by the page's title.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    ~QtPrinter() override;
    bool print(const PageRecording& page) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// The system's default printer; nullptr when there is none or the print
// server does not answer.
std::unique_ptr<QPrinter> OpenSystemPrinter();

} // namespace sansu
