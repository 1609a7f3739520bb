#pragma once

#include "printer/page_recording.h"
#include "printer/print_outcome.h"
#include "printer/printer.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class QTimer;

namespace sansu {

// Sends recorded pages to the printer on a thread of their own, one document
// at a time, and follows a job in a print queue until its printer has
// finished it. Finding the printer can take minutes (a print server that
// accepts a connection and never answers), drawing and sending a page takes
// a good part of a second, and a printer takes its time: none of it holds up
// the windows or their stopwatches.
class PrintService : public QObject {
    Q_OBJECT
public:
    // Opens the printer pages go to; nullptr when there is none. Runs on
    // the printing thread.
    using OpenPrinter = std::function<std::unique_ptr<Printer>()>;

    // How long pages may take to reach the print queue before the pupil is
    // told that the printer does not answer.
    static constexpr std::chrono::milliseconds kAnswerWait{15000};
    // How long a job in the queue is followed, for its printer to finish it,
    // before the pupil is told that it was sent (and not that it printed).
    static constexpr std::chrono::milliseconds kFollowWait{60000};
    // How often its state is asked for meanwhile.
    static constexpr std::chrono::milliseconds kFollowStep{250};

    explicit PrintService(QObject* parent = nullptr);
    ~PrintService() override;

    // Where pages go; the default printer unless changed (tests print to PDF files).
    void setOpenPrinter(OpenPrinter open) { openPrinter_ = std::move(open); }
    void setAnswerWait(std::chrono::milliseconds wait) { answerWait_ = wait; }
    void setFollowWait(std::chrono::milliseconds wait) { followWait_ = wait; }

    // Sends the pages as one document and returns at once: true when they
    // are on their way, false when they are not sent. `done` is called once,
    // on this object's thread: at once (before this returns false) while
    // other pages are still on their way, with Busy, or with NoAnswer when
    // their printer gave no answer (these are not sent, and no second
    // printer lookup waits behind the first); otherwise when the printer has
    // finished them (or failed), with NoAnswer when they had not reached the
    // queue by the end of the answer wait, or with Sent when the printer had
    // not finished by the end of the follow wait. Pages given up on are not
    // sent when their printer answers after all.
    bool print(std::vector<PageRecording> pages, std::function<void(PrintOutcome)> done);
    // Pages are on their way, or a printer given up on still has not answered.
    bool isBusy() const { return worker_ != nullptr; }

signals:
    // What became of pages that were sent (not emitted for pages not sent).
    void finished(sansu::PrintOutcome outcome);

private:
    struct Job;
    void waitOver();
    void report(PrintOutcome outcome);

    OpenPrinter openPrinter_;
    std::chrono::milliseconds answerWait_ = kAnswerWait;
    std::chrono::milliseconds followWait_ = kFollowWait;
    QThread* worker_ = nullptr;
    QTimer* waitTimer_ = nullptr;
    bool following_ = false; // the wait timer now bounds the following
    std::function<void(PrintOutcome)> done_; // for the pages on their way, until they are reported
    std::shared_ptr<Job> job_;
};

} // namespace sansu
