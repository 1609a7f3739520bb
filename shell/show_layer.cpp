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
    image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    dirty_ = rect();
    marked_ = {};
    textRect_ = {};
}

void ShowLayer::clear()
{
    image_.fill(Qt::transparent);
    dirty_ = rect();
    marked_ = {};
    textRect_ = {};
}

void ShowLayer::setPoint(QPoint at, QRgb colour)
{
    if (!image_.rect().contains(at))
        return;
    image_.setPixel(at, qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
    dirty_ |= QRect(at, QSize(1, 1));
    marked_ |= QRect(at, QSize(1, 1));
}

void ShowLayer::writeText(QPoint at, const QString& text, const QFont& font, QColor colour)
{
    const QFontMetrics metrics(font);
    const QPoint baseline(at.x(), at.y() + metrics.ascent());
    // The line's box, and the glyphs themselves where they reach beyond it
    // (with a pixel for antialiasing).
    const QRect line(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect area = line | metrics.boundingRect(text).translated(baseline).adjusted(-1, -1, 1, 1);
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
    textRect_ |= area;
    dirty_ |= area;
    marked_ |= area;
}

QRect ShowLayer::takeDirty()
{
    const QRect dirty = dirty_ & rect();
    dirty_ = {};
    return dirty;
}

void ShowLayer::paintEvent(QPaintEvent* event)
{
    // A layer without marks paints nothing: no full-page transparent image
    // over every repaint of the page, nor in a printed page.
    const QRect area = event->rect() & marked_;
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(area, image_, area);
}

bool ShowLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A resized or newly shown page is painted afresh, without the drawing.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        followPage();
    return QWidget::eventFilter(watched, event);
}

} // namespace sansu
