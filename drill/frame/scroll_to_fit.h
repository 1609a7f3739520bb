#pragma once

#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;
class QWindow;

namespace sansu {

// Keeps a window whole on the screen it is on. A window as large as it was
// designed that does not fit in the room the screen leaves it (the screen's
// available area, less the window's frame) shows its controls at their
// designed size in a view that scrolls, and the view follows the keyboard
// focus, so that a pupil who enlarged the display to read it loses no part
// of it. A window that fits is left exactly as it was made.
//
// It watches the window it is made for from its first showing on, and fits
// it again when the window moves to another screen, when that screen's
// available area changes, or when the window manager's frame turns out to
// be other than reckoned.
class ScrollToFit : public QObject {
    Q_OBJECT
public:
    // Made for a window, and gone with it.
    explicit ScrollToFit(QWidget* window);

    // What holds the window's controls at their designed places: the
    // surface in its view while it has one, else the window itself.
    static QWidget* surfaceOf(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void watchScreen();
    void scrollInto();
    void scrollOut();
    void keepInView(QWidget* focused);

    QWidget* window_;
    QPointer<QScrollArea> view_;
    // The window as it was made, before it was first fitted.
    QSize designed_;
    bool fixedSize_ = false;
    bool watching_ = false;
    // The frame the last fit reckoned with.
    QMargins frame_;
    QPointer<QWindow> handle_;
    QPointer<QScreen> screen_;
    QMetaObject::Connection screenArea_;
};

} // namespace sansu
