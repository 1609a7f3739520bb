#pragma once

#include "frame/shown_colours.h"

#include <QEvent>
#include <optional>

class QWidget;

namespace sansu {

// The colours every window is shown in now. Kept by the application
// object, so that the records window's module, which has a copy of this
// code of its own, reads the same setting.
Colours ShownColours();

// Shows every window in `colours`, those open now at once and those made
// later as they are made: the application's palette, every control's own
// colours (kept as designed beside it), the pictures texts stand on, and
// whatever paints itself.
void ShowColours(Colours colours);

// Sent to every widget once the colours have changed, for those that make
// their look of their own (style sheets, painted charts).
inline constexpr QEvent::Type kColoursChanged = static_cast<QEvent::Type>(QEvent::User + 1205);

// A control's design colours of text and of ground, shown in the colours
// of now and again whenever they change.
void SetDesignColours(QWidget* control, std::optional<QRgb> ink, std::optional<QRgb> ground);
// A window's ground: its background filled in a design colour.
void SetDesignBackground(QWidget* window, QRgb ground);
// A line drawn as its own background in a design colour (an ink).
void SetDesignLine(QWidget* line, QRgb ink);
// Notes a text colour a control shows in now, where the caller gives the
// control the shown colour itself (ShownInk); it is shown again with the
// next change of the colours.
void KeepDesignInk(QWidget* control, QRgb ink);

// Shows one window as designed for as long as it lives: a page printed
// from the window is black on white, whatever the colours on screen.
// Nothing is painted on screen meanwhile (made and ended without a return
// to the event loop, the window repaints in the colours shown).
class DesignedColoursWhile {
public:
    explicit DesignedColoursWhile(QWidget* window);
    ~DesignedColoursWhile();
    DesignedColoursWhile(const DesignedColoursWhile&) = delete;
    DesignedColoursWhile& operator=(const DesignedColoursWhile&) = delete;

private:
    QWidget* window_;
    Colours shown_;
};

} // namespace sansu
