#pragma once

#include "frame/fonts.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace sansu {

// The two inks of a worksheet: black, and red for the corrections alone.
enum class InkColour { Black, Red };

// A text's look on paper: its face, its size in points, its weight.
struct Type {
    Face face = Face::Gothic;
    double points = 14;
    bool bold = false;
};

// Draws on a page in points from its top left corner, whatever the device:
// texts in the program's own faces at their size on paper, lines and boxes
// as vectors. Every text is one run of letters, drawn in the order the page
// reads, so that a PDF's text comes out in reading order.
class WorksheetInk {
public:
    // `painter` paints on a device whose pixels are `dpi` to the inch, whose
    // top left corner stands at `origin` of the page.
    WorksheetInk(QPainter& painter, double dpi, QPointF origin = {});
    // An ink that only measures.
    WorksheetInk();

    double width(const QString& text, const Type& type) const;
    // Above and below the baseline.
    double ascent(const Type& type) const;
    double descent(const Type& type) const;

    // `text` with its baseline's left end at `at`.
    void text(QPointF at, const QString& text, const Type& type, InkColour colour = InkColour::Black);
    // `text` centred in `box` across, its baseline where a line of the type centred in the box puts it.
    void centred(const QRectF& box, const QString& text, const Type& type, InkColour colour = InkColour::Black);
    void line(QPointF from, QPointF to, double weight, InkColour colour = InkColour::Black);
    void rect(const QRectF& box, double weight, InkColour colour = InkColour::Black);
    // A parenthesis as tall as `box`, opening to the right (left one) or to the left.
    void parenthesis(const QRectF& box, bool left, double weight);

    // A picture painted by `paint` into `at` (given in the painter's own units).
    void picture(const std::function<void(QPainter&, const QRectF&)>& paint, const QRectF& at);
    // No ink outside `area` from now on.
    void clip(const QRectF& area);

    bool drawing() const { return painter_ != nullptr; }

private:
    QFont font(const Type& type) const;

    QPainter* painter_ = nullptr;
};

} // namespace sansu
