#pragma once

#include "printer/page_recording.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QPageLayout;

namespace sansu {

// The recorded pages as one PDF document, one sheet of the given layout for
// each page in order, each page scaled to fit the sheet's printable area and
// centred at its top; titled by the first page's title. Empty when there is
// no page or one could not be drawn. On any thread. The sheets' resolution
// is the first page's (the pages of one document come from one screen), so
// that the recorded texts keep their size against the rest of the page;
// texts and shapes stay sharp at any resolution all the same.
QByteArray PagesAsPdf(const std::vector<PageRecording>& pages, const QPageLayout& layout);

// The same document written as the whole file at `path`, or nothing at all:
// never a cut-off file (see WriteWholeFile). False when it was not written.
bool WritePagesAsPdf(const QString& path, const std::vector<PageRecording>& pages, const QPageLayout& layout);

} // namespace sansu
