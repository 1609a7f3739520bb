#include "shell/page_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace sansu {
namespace {

// The page is drawn at three times its screen resolution: on paper it is
// scaled up to the sheet's width, and a screen-sized picture would print
// with blurred letters.
constexpr int kDetail = 3;

QImage PageImage(QWidget* page)
{
    QImage image(page->size() * kDetail, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(kDetail);
    image.fill(Qt::white);
    page->render(&image);
    return image;
}

} // namespace

bool PrintPage(QWidget* page, QPrinter& printer)
{
    const QImage image = PageImage(page);
    QPainter painter;
    if (image.isNull() || !painter.begin(&printer))
        return false;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF fitted = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((area.width() - fitted.width()) / 2.0, 0.0), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, QRectF(image.rect()));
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
