/*
 * Draws texts, lines, boxes and pictures on a QPainter from positions given in points, or only
 * measures texts when it holds no painter. The painting constructor sets the painter's scale and
 * shift once; after that the drawing calls multiply points by kUnits and the measuring calls
 * divide by it. Both take their type from font(), so a layout measured without a painter agrees
 * with the drawn page. The painter is borrowed and must outlive the ink.
 */
#include "printer/worksheet/worksheet_ink.h"

#include "frame/control_def.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace sansu {
namespace {

// The painter's unit is a tenth of a point: the faces are asked for in whole
// units (pixel sizes), so a tenth keeps every size and every advance as it is
// on paper.
constexpr double kUnits = 10.0;

QColor ColourOf(InkColour colour) { return colour == InkColour::Red ? QColor(rgb::red) : QColor(rgb::black); }

} // namespace

WorksheetInk::WorksheetInk(QPainter& painter, double dpi, QPointF origin)
    : painter_(&painter)
{
    // At 300 dpi a unit is 300 / 72 / 10, about 0.42 pixels. The shift follows the scale, so it is
    // counted in units too.
    painter_->scale(dpi / 72.0 / kUnits, dpi / 72.0 / kUnits);
    painter_->translate(-origin * kUnits);
    painter_->setRenderHint(QPainter::Antialiasing);
}

WorksheetInk::WorksheetInk() = default;

QFont WorksheetInk::font(const Type& type) const
{
    QFont font = DesignFont(type.face, type.points, type.bold);
    // Whole units only: 10.5 points become 105, and anything finer than a tenth is rounded.
    font.setPixelSize(static_cast<int>(std::lround(type.points * kUnits)));
    // Outlines as designed, advances unrounded: the page is drawn at any
    // resolution, never to screen pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Kerning would shift neighbouring letters, so pieces measured apart might not add up to the
    // same run drawn whole.
    font.setKerning(false);
    return font;
}

double WorksheetInk::width(const QString& text, const Type& type) const
{
    return QFontMetricsF(font(type)).horizontalAdvance(text) / kUnits;
}

double WorksheetInk::ascent(const Type& type) const { return QFontMetricsF(font(type)).ascent() / kUnits; }

double WorksheetInk::descent(const Type& type) const { return QFontMetricsF(font(type)).descent() / kUnits; }

void WorksheetInk::text(QPointF at, const QString& text, const Type& type, InkColour colour)
{
    if (!painter_ || text.isEmpty())
        return;
    painter_->setFont(font(type));
    painter_->setPen(ColourOf(colour));
    painter_->drawText(at * kUnits, text);
}

void WorksheetInk::centred(const QRectF& box, const QString& text, const Type& type, InkColour colour)
{
    const double w = width(text, type);
    const double a = ascent(type);
    const double d = descent(type);
    // y grows downwards: with ascent 12, descent 4 and the centre at 100, the baseline is 104 and
    // the text spans 92 to 108.
    const double baseline = box.center().y() + (a - d) / 2.0;
    this->text({box.center().x() - w / 2.0, baseline}, text, type, colour);
}

void WorksheetInk::line(QPointF from, QPointF to, double weight, InkColour colour)
{
    if (!painter_)
        return;
    QPen pen(ColourOf(colour), weight * kUnits);
    // Qt's default square cap would lengthen the line by half its weight at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->drawLine(from * kUnits, to * kUnits);
}

void WorksheetInk::rect(const QRectF& box, double weight, InkColour colour)
{
    if (!painter_)
        return;
    QPen pen(ColourOf(colour), weight * kUnits);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(box.topLeft() * kUnits, box.size() * kUnits));
}

void WorksheetInk::parenthesis(const QRectF& box, bool left, double weight)
{
    if (!painter_)
        return;
    // The tips stand at x0; the curve bulges three quarters of the way to x1, 4.5 points in a box
    // 6 wide.
    const double x0 = left ? box.right() : box.left();
    const double x1 = left ? box.left() : box.right();
    QPainterPath path(QPointF(x0, box.top()) * kUnits);
    path.cubicTo(QPointF(x1, box.top() + box.height() * 0.2) * kUnits,
                 QPointF(x1, box.bottom() - box.height() * 0.2) * kUnits, QPointF(x0, box.bottom()) * kUnits);
    QPen pen(QColor(rgb::black), weight * kUnits);
    pen.setCapStyle(Qt::RoundCap);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPath(path);
}

void WorksheetInk::picture(const std::function<void(QPainter&, const QRectF&)>& paint, const QRectF& at)
{
    if (!painter_ || !paint)
        return;
    // Keeps the callback's pen, brush or transform changes from reaching later drawing.
    painter_->save();
    paint(*painter_, QRectF(at.topLeft() * kUnits, at.size() * kUnits));
    painter_->restore();
}

void WorksheetInk::clip(const QRectF& area)
{
    // Replaces an earlier clip rather than narrowing it.
    if (painter_)
        painter_->setClipRect(QRectF(area.topLeft() * kUnits, area.size() * kUnits));
}

} // namespace sansu
