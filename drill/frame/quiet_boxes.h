#pragma once

class QWidget;

namespace sansu {

// While a step rewrites many boxes of a window at once (Start, Grade), a
// screen reader is told only of the box that has the keyboard focus: every
// other text box's new text, cursor and description go unsent. A screen
// reader (Orca) that is sent a hundred changes at once passes over what
// comes after them, the announcement of the score too. Each answer box
// tells a screen reader to read its description afresh as it takes the focus
// (AnswerBox), so what it says is up to date when the pupil comes to it; a
// screen reader reads a box's text whenever it shows it, and keeps none.
// One window is quiet at a time; a second hold inside the first does nothing.
class QuietBoxes {
public:
    explicit QuietBoxes(QWidget* window);
    ~QuietBoxes();

    QuietBoxes(const QuietBoxes&) = delete;
    QuietBoxes& operator=(const QuietBoxes&) = delete;

private:
    bool holds_ = false;
};

} // namespace sansu
