#include "frame/text_box.h"

#include "frame/look.h"

#include <QPainter>

namespace sansu {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // One pixel in from the edge, over the text's margin: the box's own
    // edge stays, and a neighbour lying over it hides none of the ring.
    QPainter painter(this);
    const QColor ring(FocusRing(ShownColours()));
    const QRect r = rect().adjusted(1, 1, -1, -1);
    for (int d = 0; d < kFocusRingWidth; ++d) {
        const QRect band = r.adjusted(d, d, -d, -d);
        painter.fillRect(band.left(), band.top(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.bottom(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.top(), 1, band.height(), ring);
        painter.fillRect(band.right(), band.top(), 1, band.height(), ring);
    }
}

} // namespace sansu
