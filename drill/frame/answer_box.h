#pragma once

#include "frame/text_box.h"

namespace sansu {

// A box the pupil types an answer into. Enter moves on to the next answer box
// of the window in tab order, as Tab does, so that a pupil who presses Enter
// and goes on typing fills the next box instead of a second line.
class AnswerBox : public TextBox {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent = nullptr);

    // Moves the focus to the next (or previous) answer box in tab order,
    // wrapping around; returns false when there is no other answer box.
    static bool focusNeighbour(QWidget* from, bool forward);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace sansu
