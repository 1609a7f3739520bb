#include "shell/page_printer.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace sansu {

bool PrintPage(QWidget* page, QPrinter& printer)
{
    const QPixmap image = page->grab();
    QPainter painter;
    if (image.isNull() || !painter.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF fitted = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((area.width() - fitted.width()) / 2.0, 0.0), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, image, QRectF(image.rect()));
    return painter.end();
}

bool PrintToDefaultPrinter(QWidget* page)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(page->windowTitle());
    return PrintPage(page, printer);
}

} // namespace sansu
