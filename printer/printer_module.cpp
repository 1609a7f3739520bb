// The printing module: the program loads it with the first page it sends, so
// that the toolkit's printing library is not loaded with every start.
#include "printer/qt_printer.h"

#include <QPrinter>
#include <QtGlobal>

// The default printer as the program's Printer, owned by the caller; null
// when there is no default printer.
extern "C" Q_DECL_EXPORT sansu::Printer* sansu_open_default_printer()
{
    std::unique_ptr<QPrinter> printer = sansu::OpenSystemPrinter();
    return printer ? new sansu::QtPrinter(std::move(printer)) : nullptr;
}
