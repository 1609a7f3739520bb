#pragma once

#include "printer/printer.h"

#include <memory>

class QPrinter;

namespace sansu {

// Prints recorded pages as one document on the printer's page layout, to the
// file the printer writes (its output file name) or else as a job to its
// print queue. On any thread. `ok` only when the whole document got there: a
// file cut off by a full disk is removed again, and a queue that does not
// take the job is reported. The pages go to the queue as this program's own
// PDF document, so that every write on its way is checked.
Printer::Handed PrintPages(const std::vector<PageRecording>& pages, QPrinter& printer);

// A printer of the toolkit's as the program's Printer: each document is a job
// named by its first page's title, followed through the print server.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    ~QtPrinter() override;
    Handed print(const std::vector<PageRecording>& pages) override;
    JobState jobState(int job) override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// The system's default printer; nullptr when there is none or the print
// server does not answer.
std::unique_ptr<QPrinter> OpenSystemPrinter();

} // namespace sansu
