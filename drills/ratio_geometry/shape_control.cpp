/*
 * Draws one figure in a small widget of its own, so that moving the figure means moving the
 * widget: moveTo() turns twips into its geometry and paintEvent() paints the shape to its
 * rectangle.
 */
#include "ratio_geometry/shape_control.h"

#include "frame/twips.h"

#include <QPainter>
#include <cmath>

namespace sansu {

ShapeControl::ShapeControl(const QString& name, const DrawShape& shape, QWidget* parent)
    : QWidget(parent)
    , shape_(shape)
{
    setObjectName(name);
    // Clicks pass through to whatever lies beneath the figure.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    moveTo(shape.box.x(), shape.box.y());
}

void ShapeControl::moveTo(double x, double y)
{
    // at() returns this unrounded place.
    at_ = {x, y};
    // Whole twips, converted like every other control.
    setGeometry(TwipsRect(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), shape_.box.width(),
                          shape_.box.height()));
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFigure(painter, shape_, rect());
}

} // namespace sansu
