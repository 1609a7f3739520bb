#pragma once

#include "printer/worksheet/worksheet.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace sansu {

// The pages as one PDF document, each on a sheet of its paper, whole (no
// margins but the pages' own): texts stay texts in the program's faces,
// which the document carries. Empty when it could not be drawn.
QByteArray WorksheetPdf(const std::vector<WorksheetPage>& pages, Paper paper);

// The document written as the whole file at `path`, or nothing at all (a
// full disk leaves no cut-off file). False when it was not written.
bool WriteWorksheetPdf(const QString& path, const std::vector<WorksheetPage>& pages, Paper paper);

} // namespace sansu
