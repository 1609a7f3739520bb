#pragma once

#include "frame/text_fit.h"

#include <QLabel>

namespace sansu {

// A label of a fixed size whose text always stays inside it: one-line boxes
// keep their text on one line, taller boxes wrap between phrases where they
// can, and a text that still does not fit is drawn at a smaller size (see
// FitText). Its font is the designed one; only the drawing uses the fitted one.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);

    // The font and lines the text is drawn with now.
    TextFit fit() const;
    // The room the text is laid out in: inside the border, with a little air
    // between a bordered box and its text.
    QRect textRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Laying out is measured, so the last layout is kept for repaints.
    mutable QString cachedText_;
    mutable QSize cachedRoom_;
    mutable QFont cachedFont_;
    mutable Qt::Alignment cachedAlign_;
    mutable TextFit cached_;
};

} // namespace sansu
