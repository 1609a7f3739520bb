#pragma once

#include "shell/page_printer.h"

#include <memory>

namespace sansu {

// Where a printed page goes: the system's default printer, or (in tests) a
// file. What it takes to get there (the toolkit's printing library, the
// print server's) stays out of the program until the first page is sent.
class Printer {
public:
    virtual ~Printer() = default;
    // Sends the recorded page whole, as a job named by its title. False when
    // it did not all get there. On any thread.
    virtual bool print(const PageRecording& page) = 0;
};

// The system's default printer, opened by the printing module, which is
// loaded the first time (from where the package installs it, or beside the
// program in a build tree); nullptr when there is no default printer. When
// the module cannot be loaded, a printer that prints nothing: every page
// then fails. On any thread; it may wait minutes for a print server.
std::unique_ptr<Printer> OpenDefaultPrinter();

} // namespace sansu
