#pragma once

#include "frame/control_def.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace sansu {

// One piece of a window's drawing, in twips of the client area.
struct DrawShape {
    enum class Kind {
        Lines,   // straight segments joining `points` in order
        Box,     // a rectangle
        Oval,    // an ellipse (a circle when the box is square)
        Caption, // `text` with its top left corner at box's top left, no background
    };
    Kind kind = Kind::Lines;
    std::vector<QPoint> points{};
    QRect box{};
    QRgb pen = rgb::black;     // line, border or text colour
    std::optional<QRgb> fill{}; // Box, Oval: filled when set
    QString text{};
    FontDef font{};
    QString spoken{}; // Caption: the text with its reading in ruby marks, where it has kanji
};

// Builders that read like the drawing they describe.
DrawShape Lines(std::initializer_list<QPoint> points, QRgb pen = rgb::black);
DrawShape FilledBox(QRect box, QRgb fill, std::optional<QRgb> border = std::nullopt);
DrawShape OutlinedBox(QRect box, QRgb pen = rgb::black);
DrawShape Oval(QRect box, QRgb pen = rgb::black, std::optional<QRgb> fill = std::nullopt);
DrawShape Caption(QPoint at, const QString& text, FontDef font, const QString& spoken = {});

// Draws a table of shapes straight onto its window, under the window's
// controls. It covers the whole client area and lets every click through.
class TwipsDrawing : public QWidget {
    Q_OBJECT
public:
    TwipsDrawing(std::span<const DrawShape> shapes, QWidget* window);

    std::span<const DrawShape> shapes() const { return shapes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const DrawShape> shapes_;
};

// Paints a Box or an Oval filling `pixels`, its border inside the edge.
void PaintFigure(QPainter& painter, const DrawShape& shape, const QRect& pixels);

} // namespace sansu
