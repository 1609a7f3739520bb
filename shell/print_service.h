#pragma once

#include "shell/page_printer.h"

#include <QObject>
#include <functional>
#include <memory>

class QPrinter;
class QThread;

namespace sansu {

// What became of a page sent to the printer.
enum class PrintOutcome {
    Printed,   // the page went to the printer
    NoPrinter, // no default printer, or a print server that failed or never answered
    Failed,    // the printer was found but would not take the page
    Busy,      // another page was still on its way, so this one was not sent
};

// Sends recorded pages to the printer on a thread of their own, one page at a
// time. Finding the printer can take minutes (a print server that accepts a
// connection and never answers), and drawing and sending a page takes a good
// part of a second: none of it holds up the windows or their stopwatches.
class PrintService : public QObject {
    Q_OBJECT
public:
    // Opens the printer a page goes to; nullptr when there is none. Runs on
    // the printing thread.
    using OpenPrinter = std::function<std::unique_ptr<QPrinter>()>;

    explicit PrintService(QObject* parent = nullptr);
    ~PrintService() override;

    // Where pages go; the default printer unless changed (tests print to PDF files).
    void setOpenPrinter(OpenPrinter open) { openPrinter_ = std::move(open); }

    // Sends the page and returns at once. `done` is called once, on this
    // object's thread: with Busy at once while another page is still on its
    // way (this one is not sent, and no second printer lookup waits behind
    // the first), otherwise when this page is through.
    void print(PageRecording page, std::function<void(PrintOutcome)> done);
    bool isBusy() const { return worker_ != nullptr; }

signals:
    // A page has gone through (not sent for Busy).
    void finished(sansu::PrintOutcome outcome);

private:
    OpenPrinter openPrinter_;
    QThread* worker_ = nullptr;
};

// The system's default printer; nullptr when there is none or the print
// server does not answer.
std::unique_ptr<QPrinter> OpenDefaultPrinter();

} // namespace sansu
