#pragma once

#include "shell/page_printer.h"
#include "shell/printer.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QThread;
class QTimer;

namespace sansu {

// What became of a page sent to the printer.
enum class PrintOutcome {
    Printed,   // the whole page went to the printer
    NoPrinter, // no default printer, or a print server that failed
    Failed,    // the page could not be written whole, or the printer would not take it
    Busy,      // another page was still on its way, so this one was not sent
    NoAnswer,  // the print server did not answer within the wait; the page is not sent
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
    using OpenPrinter = std::function<std::unique_ptr<Printer>()>;

    // How long a page may take before the pupil is told that the printer
    // does not answer.
    static constexpr std::chrono::milliseconds kAnswerWait{15000};

    explicit PrintService(QObject* parent = nullptr);
    ~PrintService() override;

    // Where pages go; the default printer unless changed (tests print to PDF files).
    void setOpenPrinter(OpenPrinter open) { openPrinter_ = std::move(open); }
    void setAnswerWait(std::chrono::milliseconds wait) { answerWait_ = wait; }

    // Sends the page and returns at once: true when the page is on its way,
    // false when it is not sent. `done` is called once, on this object's
    // thread: at once (before this returns false) while another page is
    // still on its way, with Busy, or with NoAnswer when that page's printer
    // gave no answer (this one is not sent, and no second printer lookup
    // waits behind the first); otherwise when this page is through, or with
    // NoAnswer once the answer wait is over. A page given up on is not sent
    // when its printer answers after all.
    bool print(PageRecording page, std::function<void(PrintOutcome)> done);
    // A page is on its way, or a printer given up on still has not answered.
    bool isBusy() const { return worker_ != nullptr; }

signals:
    // What became of a page that was sent (not emitted for a page not sent).
    void finished(sansu::PrintOutcome outcome);

private:
    void report(PrintOutcome outcome);

    OpenPrinter openPrinter_;
    std::chrono::milliseconds answerWait_ = kAnswerWait;
    QThread* worker_ = nullptr;
    QTimer* answerTimer_ = nullptr;
    std::function<void(PrintOutcome)> done_; // for the page on its way, until it is reported
    std::shared_ptr<std::atomic<bool>> givenUp_;
};

} // namespace sansu
