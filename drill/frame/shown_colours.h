#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>
#include <optional>

namespace sansu {

// How the program's colours are shown on screen. Printed pages are always
// drawn as designed (black on white).
enum class Colours {
    Plain,    // ふつう: as designed
    Clear,    // くっきり: every text at least 7:1 against its ground, the layout as designed
    Inverted, // しろくろ はんてん: light text on a dark ground
};

// The names the settings are kept under ("plain", "clear", "inverted").
QString ColoursName(Colours colours);
std::optional<Colours> ColoursNamed(const QString& name);

// WCAG 2's relative luminance of a colour (0 black to 1 white) and the
// contrast ratio of two colours (1:1 to 21:1).
double RelativeLuminance(QRgb colour);
double ContrastRatio(QRgb a, QRgb b);

// Every ground is shown with a luminance of at least kClearGround in
// くっきり and of at most kInvertedGround in はんてん, every ink with at
// most and at least the luminance that stands 7.2:1 against those, so any
// ink on any ground reaches 7:1 (a little to spare for the blend of
// smoothed edges). Hues are kept: a colour is only mixed with white or
// black, after its lightness is turned over for はんてん.
inline constexpr double kClearGround = 0.85;
inline constexpr double kInvertedGround = 0.03;
inline constexpr double kInkContrast = 7.2;

// A design colour of text or of a line, as shown.
QRgb ShownInk(Colours colours, QRgb design);
// A design colour of a window, a label's ground, a button's face, as shown.
QRgb ShownGround(Colours colours, QRgb design);
// The edge of a face of that design colour: as designed (the face's
// darker shade), else one that stands 3:1 against every ground, so that a
// button or a box is seen where it begins.
QRgb ShownEdge(Colours colours, QRgb designFace);
// The text of a control that cannot be used now.
QRgb ShownDisabledInk(Colours colours, QRgb design);
// Selected text and its ground.
QRgb ShownSelection(Colours colours, QRgb design);
QRgb ShownSelectedText(Colours colours, QRgb design);
// The ring round the control that has the keyboard focus: it stands at
// least 3:1 against the face, the edge and the ground it replaces.
QRgb FocusRing(Colours colours);
inline constexpr int kFocusRingWidth = 2;

// The toolkit's palette of a control or of the application, as shown.
QPalette ShownPalette(Colours colours, const QPalette& design);

// A picture that texts stand on (the menu pages' background), as shown:
// every pixel as a ground is, so that it is still the same picture, paler
// in くっきり and dark in はんてん, and every text over it stands out.
QImage ShownGroundPicture(Colours colours, const QImage& design);

} // namespace sansu
