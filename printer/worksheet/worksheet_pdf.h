#pragma once

#include "printer/page_recording.h"
#include "printer/worksheet/worksheet_paper.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <vector>

namespace sansu {

// The paper with the worksheets' margins: a worksheet page fills the area
// inside them exactly.
QPageLayout WorksheetPageLayout(Paper paper);

// Worksheet pages as one PDF document on their paper (texts stay texts in
// the program's faces, which the document carries); empty when it could not
// be drawn.
QByteArray WorksheetPdf(const std::vector<PageRecording>& pages, Paper paper);

// The document written as the whole file at `path`, or nothing at all (a
// full disk leaves no cut-off file). False when it was not written.
bool WriteWorksheetPdf(const QString& path, const std::vector<PageRecording>& pages, Paper paper);

} // namespace sansu
