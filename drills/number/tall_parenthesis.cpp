#include "number/tall_parenthesis.h"

#include <QFontMetricsF>
#include <QPainter>

namespace sansu {

void TallParenthesis::paintEvent(QPaintEvent* /*event*/)
{
    const QString glyph = text();
    const QRectF room = contentsRect();
    // The ink of the text relative to its baseline origin, not the line
    // height of the face, which differs widely between faces.
    const QRectF ink = QFontMetricsF(font()).tightBoundingRect(glyph);
    if (glyph.isEmpty() || ink.height() <= 0)
        return;

    double x = room.center().x() - ink.center().x();
    if (alignment() & Qt::AlignLeft)
        x = room.left() - ink.left();
    else if (alignment() & Qt::AlignRight)
        x = room.right() - ink.right();

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(x, room.top());
    painter.scale(1.0, room.height() / ink.height());
    painter.drawText(QPointF(0.0, -ink.top()), glyph);
}

} // namespace sansu
