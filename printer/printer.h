#pragma once

#include "printer/page_recording.h"

#include <memory>
#include <vector>

namespace sansu {

// Where a job handed to a print queue stands.
enum class JobState {
    Waiting,   // waiting for the printer, held, or being printed
    Completed, // the printer has taken all of it
    Failed,    // aborted, stopped or cancelled
    Unknown,   // the print server does not say (any more)
};

// Where printed pages go: the system's default printer, or (in tests) a
// file. What it takes to get there (the toolkit's printing library, the
// print server's) stays out of the program until the first page is sent.
class Printer {
public:
    // What became of pages handed over.
    struct Handed {
        bool ok = false; // they all got there: a file written whole, or a job the print queue took
        int job = 0;     // the print queue's number of the job; 0 for a file
    };

    virtual ~Printer() = default;
    // Sends the pages whole, as one document in one job named by the first
    // page's title. On any thread.
    virtual Handed print(const std::vector<PageRecording>& pages) = 0;
    // Where the job `job` of this printer's queue stands now. On any thread;
    // it waits for the print server.
    virtual JobState jobState(int job) = 0;
};

// The system's default printer, opened by the printing module, which is
// loaded the first time (from where the package installs it, or beside the
// program in a build tree); nullptr when there is no default printer. When
// the module cannot be loaded, a printer that prints nothing: every page
// then fails. On any thread; it may wait minutes for a print server.
std::unique_ptr<Printer> OpenDefaultPrinter();

} // namespace sansu
