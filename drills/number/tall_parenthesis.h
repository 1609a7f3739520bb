#pragma once

#include <QLabel>

namespace sansu {

// A parenthesis as tall as its box, so that it encloses a fraction written
// on two lines, boxes and all: the label's text in the label's font,
// stretched vertically (never sideways) until its ink fills the box's height.
class TallParenthesis : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sansu
