#pragma once

#include <QFrame>

namespace sansu {

// A straight line in one colour: a rule, or the bar of a fraction. A line
// never reacts to the pointer, so it is shown and hidden by what it draws,
// not as a widget: Qt asks the window system where the pointer is whenever a
// widget is shown in a window the pointer is in (to tell the widget under it
// that the pointer entered), a round trip to the X server for every bar a
// Grade shows.
class LineControl : public QFrame {
public:
    LineControl(QRgb ink, QWidget* parent);

    // Whether the line is drawn; it takes the pointer's events in neither case.
    bool isDrawn() const { return autoFillBackground(); }
    void setDrawn(bool drawn);
};

// Draws or hides a line (a LineControl), or shows or hides any other control.
void ShowLine(QWidget* line, bool shown);

// Whether a line is drawn (or any other control shown) in its window.
bool LineShown(const QWidget* line);

} // namespace sansu
