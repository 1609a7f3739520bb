#include "shell/show_layer.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace sansu {

ShowLayer::ShowLayer(QWidget* page)
    : QWidget(page)
{
    setObjectName(QStringLiteral("ShowLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    followPage();
    // Above the pictures and labels, below the buttons.
    raise();
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        button->raise();
    page->installEventFilter(this);
}

void ShowLayer::followPage()
{
    setGeometry(parentWidget()->rect());
    clear();
}

void ShowLayer::clear()
{
    // The picture is let go: a blank layer holds no page-sized image.
    image_ = QImage();
    dirty_ |= marked_;
    marked_ = {};
    textRect_ = {};
}

void ShowLayer::ensureImage()
{
    if (!image_.isNull())
        return;
    image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
}

void ShowLayer::setPoint(QPoint at, QRgb colour)
{
    if (!rect().contains(at))
        return;
    ensureImage();
    image_.setPixel(at, qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
    mark(QRect(at, QSize(1, 1)));
}

void ShowLayer::writeText(QPoint at, const QString& text, const QFont& font, QColor colour)
{
    const QFontMetrics metrics(font);
    const QPoint baseline(at.x(), at.y() + metrics.ascent());
    // The line's box, and the glyphs themselves where they reach beyond it
    // (with a pixel for antialiasing).
    const QRect line(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect area = line | metrics.boundingRect(text).translated(baseline).adjusted(-1, -1, 1, 1);
    ensureImage();
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
    textRect_ |= area;
    mark(area);
}

void ShowLayer::mark(QRect area)
{
    marked_ |= area & rect();
    dirty_ |= area;
}

QRect ShowLayer::takeDirty()
{
    const QRect dirty = dirty_ & rect();
    dirty_ = {};
    return dirty;
}

void ShowLayer::paintEvent(QPaintEvent* event)
{
    // Most repaints of the page touch nothing drawn here.
    const QRect area = event->rect() & marked_;
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(area, image_, area);
}

bool ShowLayer::event(QEvent* event)
{
    // Moved onto what holds the page's controls (a page that scrolls): it
    // follows that, as it followed the page.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
        followPage();
    }
    return QWidget::event(event);
}

bool ShowLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A resized or newly shown page is painted afresh, without the drawing.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        followPage();
    return QWidget::eventFilter(watched, event);
}

} // namespace sansu
