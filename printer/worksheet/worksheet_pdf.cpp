/*
 * Turns recorded pages into a PDF, in memory or as a file, with one page layout shared by both
 * ways.
 */
#include "printer/worksheet/worksheet_pdf.h"

#include "printer/pdf_document.h"

namespace sansu {

QPageLayout WorksheetPageLayout(Paper paper)
{
    // The unit must stay Point, since kMarginPoints is in points.
    return QPageLayout(PageSizeOf(paper), QPageLayout::Portrait,
                       QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point);
}

QByteArray WorksheetPdf(const std::vector<PageRecording>& pages, Paper paper)
{
    return PagesAsPdf(pages, WorksheetPageLayout(paper));
}

bool WriteWorksheetPdf(const QString& path, const std::vector<PageRecording>& pages, Paper paper)
{
    return WritePagesAsPdf(path, pages, WorksheetPageLayout(paper));
}

} // namespace sansu
