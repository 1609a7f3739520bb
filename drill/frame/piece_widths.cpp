/*
 * Looks up each string's advance or ink box in a hash, measuring with the font metrics only on a
 * miss.
 */
#include "frame/piece_widths.h"

#include "frame/text_wrap.h"

namespace sansu {

qreal PieceWidths::operator()(const QString& piece)
{
    auto it = widths_.constFind(piece);
    if (it == widths_.constEnd())
        it = widths_.insert(piece, fm_.horizontalAdvance(piece));
    return *it;
}

QRectF PieceWidths::ink(const QString& line)
{
    auto it = inks_.constFind(line);
    if (it == inks_.constEnd()) {
        const QRectF box = fm_.tightBoundingRect(WithoutBlanks(line, false, true));
        // An empty box stays unwidened, or a blank line would seem one pixel wide.
        it = inks_.insert(line, box.isEmpty() ? box : box.adjusted(-0.5, 0, 0.5, 0));
    }
    return *it;
}

} // namespace sansu
