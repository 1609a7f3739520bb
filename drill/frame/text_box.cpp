#include "frame/text_box.h"

#include "frame/look.h"

#include <QPainter>

namespace sansu {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
}

// The part of the box that no control stacked above it hides along most
// of a side: the red rule over Form3's header boxes, a neighbouring box of
// a board lying over this one's right or bottom edge.
QRect TextBox::seenPart() const
{
    QRect seen = geometry();
    const QWidget* parent = parentWidget();
    if (!parent)
        return rect();
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<TextBox*>(this)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (!above || above->isWindow() || !above->isVisible()
            || !(above->autoFillBackground() || qobject_cast<const QLineEdit*>(above)))
            continue;
        const QRect over = above->geometry() & seen;
        if (over.isEmpty())
            continue;
        // Along most of a side: the ring stands where that side shows.
        if (2 * over.width() >= seen.width() && over.height() < seen.height() / 2) {
            if (over.top() <= seen.top())
                seen.setTop(over.bottom() + 1);
            else if (over.bottom() >= seen.bottom())
                seen.setBottom(over.top() - 1);
        } else if (2 * over.height() >= seen.height() && over.width() < seen.width() / 2) {
            if (over.left() <= seen.left())
                seen.setLeft(over.right() + 1);
            else if (over.right() >= seen.right())
                seen.setRight(over.left() - 1);
        }
    }
    return seen.translated(-pos());
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // One pixel in from the edge that shows, over the text's margin: the
    // box's own edge (or the neighbour's lying over it) stays.
    QPainter painter(this);
    const QColor ring(FocusRing(ShownColours()));
    const QRect r = seenPart().adjusted(1, 1, -1, -1);
    for (int d = 0; d < kFocusRingWidth; ++d) {
        const QRect band = r.adjusted(d, d, -d, -d);
        painter.fillRect(band.left(), band.top(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.bottom(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.top(), 1, band.height(), ring);
        painter.fillRect(band.right(), band.top(), 1, band.height(), ring);
    }
}

} // namespace sansu
