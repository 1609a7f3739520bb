#pragma once

#include "records/records_view.h"

namespace sansu {

// A class's report as a PDF file (A4 landscape): the grid of the pupils (in
// the summary's order, as the teacher's window sorts them) and the drills,
// each cell the pupil's best of the period, coloured and marked by band; then
// a line for each pupil. Returns an empty text, or what went wrong.
QString WriteClassReport(const ClassReportInput& input, const ClassSummary& summary, const QString& pdfPath);

} // namespace sansu
