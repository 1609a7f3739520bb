#pragma once

#include "records/records_view.h"

namespace sansu {

// One pupil's progress report as a PDF file (A4): the table of the records
// window on the first page, then the two charts of every drill and level
// practised, three to a page. Returns an empty text, or what went wrong.
QString WriteReport(const RecordsViewInput& input, const PupilHistory& history, const QString& pdfPath);

} // namespace sansu
