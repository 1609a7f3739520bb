#pragma once

#include <QScrollArea>

namespace sansu {

// The view the records window shows its parts in. It gives them the room
// the window has, however little, down to the least their layout needs to
// be read at the width shown (each part at its minimum); below that they
// keep that size and the view scrolls, so that a window on a laptop's
// screen shrinks its parts first and scrolls only the rest. (A view that
// sizes its content itself would keep a layout with word-wrapped texts at
// its preferred height and scroll sooner.) It follows the keyboard focus,
// and takes it from no control, so that Tab goes from control to control.
class FittingView : public QScrollArea {
    Q_OBJECT
public:
    FittingView(QWidget* content, QWidget* parent);

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
};

} // namespace sansu
