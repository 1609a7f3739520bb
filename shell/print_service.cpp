#include "shell/print_service.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <atomic>

namespace sansu {

std::unique_ptr<QPrinter> OpenDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

PrintService::PrintService(QObject* parent)
    : QObject(parent)
    , openPrinter_(OpenDefaultPrinter)
{
}

// A page still on its way is left to finish on its own: waiting for it could
// keep the program from ending for minutes. Its thread holds everything it
// uses and deletes itself when it is through.
PrintService::~PrintService() = default;

void PrintService::print(PageRecording page, std::function<void(PrintOutcome)> done)
{
    if (worker_) {
        done(PrintOutcome::Busy);
        return;
    }
    auto outcome = std::make_shared<std::atomic<PrintOutcome>>(PrintOutcome::Failed);
    worker_ = QThread::create([open = openPrinter_, page = std::move(page), outcome] {
        const std::unique_ptr<QPrinter> printer = open();
        if (!printer) {
            outcome->store(PrintOutcome::NoPrinter);
            return;
        }
        printer->setDocName(page.title);
        outcome->store(PrintRecording(page, *printer) ? PrintOutcome::Printed : PrintOutcome::Failed);
    });
    worker_->setObjectName(QStringLiteral("printing"));
    connect(worker_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &QThread::finished, this, [this, outcome, done = std::move(done)] {
        worker_ = nullptr;
        done(outcome->load());
        emit finished(outcome->load());
    });
    worker_->start();
}

} // namespace sansu
