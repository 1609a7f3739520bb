#include "printer/worksheet/worksheet_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace sansu {

QByteArray WorksheetPdf(const std::vector<WorksheetPage>& pages, Paper paper)
{
    if (pages.empty())
        return {};
    QByteArray pdf;
    QBuffer out(&pdf);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&out);
        writer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(pages.front().title);
        writer.setCreator(QStringLiteral("sansu6"));
        // The pages were drawn at their own resolution: played at it, they
        // come out the size of the paper.
        writer.setResolution(pages.front().dpi);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !writer.newPage())
                return {};
            painter.drawPicture(0, 0, pages[i].commands);
        }
        if (!painter.end())
            return {};
    }
    return pdf;
}

bool WriteWorksheetPdf(const QString& path, const std::vector<WorksheetPage>& pages, Paper paper)
{
    const QByteArray pdf = WorksheetPdf(pages, paper);
    if (pdf.isEmpty())
        return false;
    // The bytes go to a new file beside the target, which takes its name
    // only once all of them are on the disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(pdf) != pdf.size())
        file.cancelWriting();
    return file.commit();
}

} // namespace sansu
