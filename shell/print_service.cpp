#include "shell/print_service.h"

#include <QThread>
#include <QTimer>
#include <utility>

namespace sansu {

PrintService::PrintService(QObject* parent)
    : QObject(parent)
    , openPrinter_(OpenDefaultPrinter)
    , answerTimer_(new QTimer(this))
{
    answerTimer_->setSingleShot(true);
    connect(answerTimer_, &QTimer::timeout, this, [this] {
        // The pupil is told now; should the printer answer later, the page
        // is not sent after all.
        givenUp_->store(true);
        report(PrintOutcome::NoAnswer);
    });
}

// A page still on its way is left to finish on its own: waiting for it could
// keep the program from ending for minutes. Its thread holds everything it
// uses and deletes itself when it is through.
PrintService::~PrintService() = default;

void PrintService::report(PrintOutcome outcome)
{
    answerTimer_->stop();
    if (const std::function<void(PrintOutcome)> done = std::exchange(done_, nullptr)) {
        done(outcome);
        emit finished(outcome);
    }
}

bool PrintService::print(PageRecording page, std::function<void(PrintOutcome)> done)
{
    if (worker_) {
        done(givenUp_->load() ? PrintOutcome::NoAnswer : PrintOutcome::Busy);
        return false;
    }
    auto outcome = std::make_shared<std::atomic<PrintOutcome>>(PrintOutcome::Failed);
    givenUp_ = std::make_shared<std::atomic<bool>>(false);
    done_ = std::move(done);
    worker_ = QThread::create([open = openPrinter_, page = std::move(page), outcome, givenUp = givenUp_] {
        const std::unique_ptr<Printer> printer = open();
        if (givenUp->load())
            return; // the pupil was told that the printer does not answer
        if (!printer) {
            outcome->store(PrintOutcome::NoPrinter);
            return;
        }
        outcome->store(printer->print(page) ? PrintOutcome::Printed : PrintOutcome::Failed);
    });
    worker_->setObjectName(QStringLiteral("printing"));
    connect(worker_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &QThread::finished, this, [this, outcome] {
        worker_ = nullptr;
        report(outcome->load()); // nothing more when the page was given up on
    });
    worker_->start();
    answerTimer_->start(answerWait_);
    return true;
}

} // namespace sansu
