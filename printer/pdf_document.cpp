#include "printer/pdf_document.h"

#include "printer/whole_file.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace sansu {
namespace {

// Draws `page` on the sheet the painter is on, scaled to fit `area` and centred at its top.
void DrawOnSheet(const PageRecording& page, const QRectF& area, QPainter& painter)
{
    const QSizeF fitted = QSizeF(page.size).scaled(area.size(), Qt::KeepAspectRatio);
    // Each sheet's placing and clip replace the last sheet's.
    QTransform placed;
    placed.translate((area.width() - fitted.width()) / 2.0, 0.0);
    placed.scale(fitted.width() / page.size.width(), fitted.height() / page.size.height());
    painter.setTransform(placed);
    painter.setClipRect(QRect(QPoint(), page.size));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawRecording(page, painter);
}

} // namespace

QByteArray PagesAsPdf(const std::vector<PageRecording>& pages, const QPageLayout& layout)
{
    if (pages.empty())
        return {};
    for (const PageRecording& page : pages)
        if (page.size.isEmpty())
            return {};
    QByteArray pdf;
    QBuffer out(&pdf);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter sheets(&out);
        sheets.setPageLayout(layout);
        sheets.setTitle(pages.front().title);
        // A recorded text is drawn in its font's point size at the sheet's
        // resolution, before the page is scaled to the sheet: at the page's
        // own resolution it comes out the size it has on screen.
        sheets.setResolution(pages.front().dpi);
        QPainter painter;
        if (!painter.begin(&sheets))
            return {};
        const QRectF area = sheets.pageLayout().paintRectPixels(sheets.resolution());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !sheets.newPage())
                return {};
            DrawOnSheet(pages[i], area, painter);
        }
        if (!painter.end())
            return {};
    }
    return pdf;
}

bool WritePagesAsPdf(const QString& path, const std::vector<PageRecording>& pages, const QPageLayout& layout)
{
    const QByteArray pdf = PagesAsPdf(pages, layout);
    return !pdf.isEmpty() && WriteWholeFile(path, pdf);
}

} // namespace sansu
