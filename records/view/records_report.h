#pragma once

#include "records/records_view.h"

namespace sansu {

// One pupil's progress report as a PDF file (A4): the table of the records
// window on the first page, then the two charts of every drill and level
// practised, three to a page. Returns an empty text, or what went wrong.
QString WriteReport(const RecordsViewInput& input, const PupilHistory& history, const QString& pdfPath);
// Every pupil's report in one file, each from a new page (its pages counted
// on their own, ページ 1 / N again for the next pupil).
QString WriteReports(const std::vector<PupilReport>& pupils, const QString& pdfPath);

} // namespace sansu
