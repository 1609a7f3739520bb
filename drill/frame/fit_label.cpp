#include "frame/fit_label.h"

#include <QPainter>
#include <QStyle>

namespace sansu {

FitLabel::FitLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QRect FitLabel::textRoom() const
{
    const int air = frameWidth() > 0 ? 2 : 0;
    return contentsRect().adjusted(air, 0, -air, 0);
}

TextFit FitLabel::fit() const
{
    const QSize room = textRoom().size();
    if (text() != cachedText_ || room != cachedRoom_ || font() != cachedFont_ || alignment() != cachedAlign_
        || cached_.lines.isEmpty()) {
        cachedText_ = text();
        cachedRoom_ = room;
        cachedFont_ = font();
        cachedAlign_ = alignment();
        cached_ = FitText(cachedText_, cachedFont_, room, cachedAlign_);
    }
    return cached_;
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;
    const TextFit f = fit();
    painter.setFont(f.font);
    const QRect room = textRoom().translated(0, qRound(f.shift));
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                          f.lines.join(QLatin1Char('\n')), foregroundRole());
}

} // namespace sansu
