/*
 * Renders a recorded page to PDF bytes and delivers them itself. The QPrinter is never painted on
 * here: it only supplies the page layout, the output file name and the queue name.
 */
#include "printer/qt_printer.h"

#include "shell/print_job.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace sansu {

bool PrintRecording(const PageRecording& page, QPrinter& printer)
{
    const QByteArray pdf = PageAsPdf(page, printer.pageLayout());
    if (pdf.isEmpty())
        return false;
    if (!printer.outputFileName().isEmpty())
        return WriteWholeFile(printer.outputFileName(), pdf);
    return SubmitToQueue(printer.printerName(), page.title, pdf);
}

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer))
{
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
QtPrinter::~QtPrinter() = default;

bool QtPrinter::print(const PageRecording& page)
{
    printer_->setDocName(page.title);
    return PrintRecording(page, *printer_);
}

std::unique_ptr<QPrinter> OpenSystemPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace sansu
