#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace sansu::test {

// A text as the screen shows it: the colour of its glyphs, the colour
// under them that stands least apart from that, and their contrast ratio.
struct TextPair {
    QString where; // window and control
    QString text;
    QRgb ink = 0;
    QRgb ground = 0;
    double ratio = 0;
};

// The text `control` draws, read from `window`'s own pixels: the window
// grabbed where the control stands, as it is and with the control's text
// not drawn (`hide` hides it, `show` brings it back). Where the two differ
// lies the text, and its ground is the pixel under the text that stands
// least apart from its ink (on a picture, the worst of it). The ink is
// `drawn`, the colour the control is drawn with, where every pixel of the
// text is a blend of it with the ground (a glyph's smoothed edge, or a
// stroke thinner than a pixel); else the pixel that stands out most.
// nullopt where no text shows (empty, or covered).
std::optional<TextPair> ReadText(QWidget* window, QWidget* control, const QRect& where,
                                 const std::function<void()>& hide, const std::function<void()>& show,
                                 std::optional<QRgb> drawn = std::nullopt);
// The same, of pixels grabbed with the text (`with`) and without it.
std::optional<TextPair> PairOf(const QImage& with, const QImage& without, std::optional<QRgb> drawn);
// A text painted on a ground of one colour, without a way to hide it: the
// ground is the colour most of `shown` is.
std::optional<TextPair> PairOnGround(const QImage& shown, std::optional<QRgb> drawn);

// Every text of every control of `window` that can be used now (a control
// that cannot is not asked to stand out, nor is a control hidden), read
// as ReadText reads it: labels, boxes, buttons, option buttons and
// switches, the titles of groups, the cells and headings of tables.
std::vector<TextPair> ReadTexts(QWidget* window);

// How the pixels round `around` (in `window`'s coordinates) change when
// `control` takes the keyboard focus: whether they form a ring two pixels
// deep all round it (the corners' rounding aside), every pixel of it
// changing at least 3:1 (WCAG relative luminance) from the same pixel
// unfocused; on each side at the edge or up to six pixels inside it
// (inside the part of the edge a control lying over it leaves).
struct FocusChange {
    bool ring = false;
    double least = 0; // the least change of a pixel of the ring, as a ratio
    QString why;      // where it falls short, when it does
};
FocusChange ReadFocusChange(QWidget* window, QWidget* control, const QRect& around);

// A window as it is shown now, in its own device pixels.
QImage Shown(QWidget* window, const QRect& area);

} // namespace sansu::test
