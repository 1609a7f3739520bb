#include "ratio_geometry/twips_drawing.h"

#include "frame/look.h"
#include "frame/twips.h"

#include <QPainter>

namespace sansu {
namespace {

// The middle of the pixel a twip position falls in, so that a one-pixel
// line along an axis covers whole pixels.
QPointF pixelCentre(QPoint twips) { return {Twips(twips.x()) + 0.5, Twips(twips.y()) + 0.5}; }

// A drawing is a picture: its fills keep their colours in every setting (a
// river stays light blue), while its lines, borders and texts are inks and
// are shown as the windows' texts are, so that they stand out against the
// ground; black is the ink of a line drawing wherever it stands (the
// train's wheels). A filled shape whose border is its fill has no line of
// its own.
QColor ShownFill(QRgb fill)
{
    return QColor(fill == rgb::black ? ShownInk(ShownColours(), fill) : fill);
}

QColor ShownPen(const DrawShape& shape)
{
    if (shape.fill && *shape.fill == shape.pen)
        return ShownFill(shape.pen);
    return QColor(ShownInk(ShownColours(), shape.pen));
}

} // namespace

DrawShape Lines(std::initializer_list<QPoint> points, QRgb pen)
{
    return {.kind = DrawShape::Kind::Lines, .points = points, .pen = pen};
}

DrawShape FilledBox(QRect box, QRgb fill, std::optional<QRgb> border)
{
    // With no border given, the edge takes the fill colour and the box looks like one solid patch.
    return {.kind = DrawShape::Kind::Box, .box = box, .pen = border.value_or(fill), .fill = fill};
}

DrawShape OutlinedBox(QRect box, QRgb pen) { return {.kind = DrawShape::Kind::Box, .box = box, .pen = pen}; }

DrawShape Oval(QRect box, QRgb pen, std::optional<QRgb> fill)
{
    return {.kind = DrawShape::Kind::Oval, .box = box, .pen = pen, .fill = fill};
}

DrawShape Caption(QPoint at, const QString& text, FontDef font, const QString& spoken)
{
    return {.kind = DrawShape::Kind::Caption, .box = QRect(at, QSize()), .text = text, .font = font, .spoken = spoken};
}

void PaintFigure(QPainter& painter, const DrawShape& shape, const QRect& pixels)
{
    painter.setPen(QPen(ShownPen(shape), 1));
    painter.setBrush(shape.fill ? QBrush(ShownFill(*shape.fill)) : QBrush(Qt::NoBrush));
    const QRectF inside = QRectF(pixels).adjusted(0.5, 0.5, -0.5, -0.5);
    if (shape.kind == DrawShape::Kind::Oval)
        painter.drawEllipse(inside);
    else
        painter.drawRect(inside);
}

TwipsDrawing::TwipsDrawing(std::span<const DrawShape> shapes, QWidget* window)
    : QWidget(window)
    , shapes_(shapes)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    lower();
}

void TwipsDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawShape& shape : shapes_) {
        switch (shape.kind) {
        case DrawShape::Kind::Lines:
            painter.setPen(QPen(ShownPen(shape), 1));
            for (std::size_t i = 1; i < shape.points.size(); ++i)
                painter.drawLine(pixelCentre(shape.points[i - 1]), pixelCentre(shape.points[i]));
            break;
        case DrawShape::Kind::Box:
        case DrawShape::Kind::Oval:
            PaintFigure(painter, shape,
                        TwipsRect(shape.box.x(), shape.box.y(), shape.box.width(), shape.box.height()));
            break;
        case DrawShape::Kind::Caption: {
            painter.setPen(ShownPen(shape));
            painter.setFont(DesignFont(shape.font.face, shape.font.points, shape.font.bold));
            const QPoint at(Twips(shape.box.x()), Twips(shape.box.y()));
            painter.drawText(QRect(at, QSize(width() - at.x(), height() - at.y())), Qt::AlignLeft | Qt::AlignTop,
                             shape.text);
            break;
        }
        }
    }
}

} // namespace sansu
