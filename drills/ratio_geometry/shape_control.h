#pragma once

#include "ratio_geometry/twips_drawing.h"

#include <QWidget>

namespace sansu {

// A rectangle or an oval that is a control of its own, with its design name
// (`Shape1(0)`), so that it can be moved over the window's drawing.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    // `shape` is a Box or an Oval; its box gives the size and the first place.
    ShapeControl(const QString& name, const DrawShape& shape, QWidget* parent);

    // Puts the top left corner at a place in twips of the client area.
    void moveTo(double x, double y);
    // The place last given, in twips.
    QPointF at() const { return at_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawShape shape_;
    QPointF at_;
};

} // namespace sansu
