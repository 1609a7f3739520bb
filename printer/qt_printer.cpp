/*
 * Takes recorded pages to a QPrinter in one of two ways: a printer with an output file name gets a
 * PDF written there, any other has the PDF built in memory and submitted to the queue of its
 * printer name. The QPrinter supplies the names and the page layout; the pages are not painted
 * through it here.
 */
#include "printer/qt_printer.h"

#include "printer/pdf_document.h"
#include "printer/print_queue.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace sansu {

Printer::Handed PrintPages(const std::vector<PageRecording>& pages, QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty())
        return {.ok = WritePagesAsPdf(printer.outputFileName(), pages, printer.pageLayout())};
    const QByteArray pdf = PagesAsPdf(pages, printer.pageLayout());
    // Without a document nothing is submitted, and the result says ok = false with job 0.
    if (pdf.isEmpty())
        return {};
    const int job = SubmitToQueue(printer.printerName(), pages.front().title, pdf);
    return {.ok = job > 0, .job = job};
}

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer))
{
}

QtPrinter::~QtPrinter() = default;

Printer::Handed QtPrinter::print(const std::vector<PageRecording>& pages)
{
    if (!pages.empty())
        printer_->setDocName(pages.front().title);
    return PrintPages(pages, *printer_);
}

JobState QtPrinter::jobState(int job) { return QueueJobState(job); }

std::unique_ptr<QPrinter> OpenSystemPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace sansu
