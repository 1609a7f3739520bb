#include "shell/page_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace sansu {

PageRecording RecordPage(QWidget* page)
{
    PageRecording recording;
    recording.size = page->size();
    recording.title = page->windowTitle();
    recording.dpi = page->logicalDpiY();
    QPainter painter(&recording.picture);
    // White below everything, as the paper is, where the page leaves it uncovered.
    painter.fillRect(page->rect(), Qt::white);
    page->render(&painter, QPoint(), QRegion(page->rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return recording;
}

bool PrintRecording(const PageRecording& page, QPrinter& printer)
{
    if (page.size.isEmpty())
        return false;
    // A recorded text is drawn in its font's point size at the printer's
    // resolution, before the page is scaled to the sheet: at the page's own
    // resolution it comes out the size it has on screen.
    printer.setResolution(page.dpi);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF fitted = QSizeF(page.size).scaled(area.size(), Qt::KeepAspectRatio);
    painter.translate((area.width() - fitted.width()) / 2.0, 0.0);
    painter.scale(fitted.width() / page.size.width(), fitted.height() / page.size.height());
    painter.setClipRect(QRect(QPoint(), page.size));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPicture(0, 0, page.picture);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace sansu
