/*
 * Draws the score caption through QLabel while it fits or has no slash, and otherwise paints it in
 * two centred lines.
 */
#include "frame/score_box.h"

#include <QPainter>

namespace sansu {

void ScoreBox::paintEvent(QPaintEvent* event)
{
    const QString caption = text();
    const QRect room = contentsRect();
    const qsizetype slash = caption.indexOf(QStringLiteral("／"));
    if (slash < 0 || fontMetrics().horizontalAdvance(caption) <= room.width()) {
        QLabel::paintEvent(event);
        return;
    }
    // QFrame's painting, not QLabel's, which would draw the caption as well.
    QFrame::paintEvent(event); // the border
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(room, Qt::AlignCenter, caption.left(slash + 1) + QLatin1Char('\n') + caption.mid(slash + 1));
}

} // namespace sansu
