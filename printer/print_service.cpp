#include "printer/print_service.h"

#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>
#include <utility>

namespace sansu {

// What the printing thread and this object both know of the pages on their way.
struct PrintService::Job {
    std::atomic<PrintOutcome> outcome{PrintOutcome::Failed};
    std::atomic<bool> inQueue{false}; // the print queue has taken the job
    std::atomic<bool> givenUp{false}; // the pupil has been told; nothing more is sent or asked
};

namespace {

using Clock = std::chrono::steady_clock;

// Follows the job `job` of `printer`'s queue until its printer has finished
// it, it failed, or `wait` is over (Sent: it is in the queue, and no more is
// known of it). A server that no longer knows the job says nothing of how it
// ended, and so the job was sent.
PrintOutcome FollowJob(Printer& printer, int job, std::chrono::milliseconds wait, const std::atomic<bool>& givenUp)
{
    const Clock::time_point end = Clock::now() + wait;
    for (;;) {
        switch (printer.jobState(job)) {
        case JobState::Completed: return PrintOutcome::Printed;
        case JobState::Failed: return PrintOutcome::Failed;
        case JobState::Unknown: return PrintOutcome::Sent;
        case JobState::Waiting: break;
        }
        const Clock::time_point now = Clock::now();
        if (givenUp.load() || now >= end)
            return PrintOutcome::Sent;
        std::this_thread::sleep_for(std::min<Clock::duration>(PrintService::kFollowStep, end - now));
    }
}

} // namespace

PrintService::PrintService(QObject* parent)
    : QObject(parent)
    , openPrinter_(OpenDefaultPrinter)
    , waitTimer_(new QTimer(this))
{
    waitTimer_->setSingleShot(true);
    connect(waitTimer_, &QTimer::timeout, this, &PrintService::waitOver);
}

// Pages still on their way are left to finish on their own: waiting for them
// could keep the program from ending for minutes. Their thread holds
// everything it uses and deletes itself when it is through.
PrintService::~PrintService() = default;

void PrintService::waitOver()
{
    if (job_->inQueue.load() && !following_) {
        // In the queue: the printing thread follows the job for the follow
        // wait from when the queue took it, and this wait, which begins
        // later, ends it should the print server stop answering meanwhile.
        following_ = true;
        waitTimer_->start(followWait_);
        return;
    }
    // The pupil is told now; should the printer answer later, the pages are
    // not sent after all, or their job no longer followed.
    job_->givenUp.store(true);
    report(job_->inQueue.load() ? PrintOutcome::Sent : PrintOutcome::NoAnswer);
}

void PrintService::report(PrintOutcome outcome)
{
    waitTimer_->stop();
    if (const std::function<void(PrintOutcome)> done = std::exchange(done_, nullptr)) {
        done(outcome);
        emit finished(outcome);
    }
}

bool PrintService::print(std::vector<PageRecording> pages, std::function<void(PrintOutcome)> done)
{
    if (worker_) {
        done(job_->givenUp.load() ? PrintOutcome::NoAnswer : PrintOutcome::Busy);
        return false;
    }
    job_ = std::make_shared<Job>();
    following_ = false;
    done_ = std::move(done);
    worker_ = QThread::create([open = openPrinter_, pages = std::move(pages), job = job_, follow = followWait_] {
        const std::unique_ptr<Printer> printer = open();
        if (job->givenUp.load())
            return; // the pupil was told that the printer does not answer
        if (!printer) {
            job->outcome.store(PrintOutcome::NoPrinter);
            return;
        }
        const Printer::Handed handed = printer->print(pages);
        if (!handed.ok || handed.job == 0) {
            job->outcome.store(handed.ok ? PrintOutcome::Printed : PrintOutcome::Failed);
            return;
        }
        job->inQueue.store(true);
        job->outcome.store(FollowJob(*printer, handed.job, follow, job->givenUp));
    });
    worker_->setObjectName(QStringLiteral("printing"));
    connect(worker_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &QThread::finished, this, [this, job = job_] {
        worker_ = nullptr;
        report(job->outcome.load()); // nothing more when the pages were given up on
    });
    worker_->start();
    waitTimer_->start(answerWait_);
    return true;
}

} // namespace sansu
