#pragma once

#include "frame/line_breaks.h"

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace sansu {

// How a text is drawn in its box: in the designed font, or in the largest
// smaller size of it that fits, and broken into lines.
struct TextFit {
    QFont font;
    QStringList lines;
    bool fits = true; // false: it overflows even at the smallest size
    // How far the text is moved from where its alignment puts it, in whole
    // pixels, so that glyphs reaching past the font's ascent or descent (or
    // a bold glyph past its advance) are not cut at the edges of the box.
    QPoint shift{};

    bool operator==(const TextFit&) const = default;
};

// A text is never drawn smaller than this share of its designed size,
inline constexpr double kSmallestFitShare = 0.7;
// nor smaller than this, the smallest size the windows are designed in: its
// digits stand 8 pixels high at 96 dpi, which a child reads easily.
inline constexpr double kReadablePoints = 8.25;
// The smallest size a text designed at `designed` points is drawn at.
double SmallestSize(double designed);
// The sizes a text designed in `designed` may be drawn at, largest first.
QList<double> FitSizes(const QFont& designed);

// Lays a text out in a box of `room` pixels.
//
// A box with room for a single line keeps the text on that line, at the
// largest size that fits its width. A taller box wraps the text: first only
// at the strongest phrase boundaries that give few enough lines (so
// "エレベーター  かけ算、わり算" breaks before "かけ算" and "タマちゃんの応用問題"
// before "応用問題"), then between any two characters a line may break
// between; and only when neither fits is the size reduced. Explicit line feeds
// always break.
//
// The texts of the windows are fixed and their boxes the same at every
// opening, so each fit is kept, for the text, the font and the room (the
// few thousand most recent): a window opened again, and every repaint, take
// it as it is instead of measuring the text at its sizes again.
TextFit FitText(const QString& text, const QFont& designed, QSize room, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

// How many fits have been measured (not taken from those kept) so far.
qint64 MeasuredFitCount();

// The same fit measured afresh, never kept.
TextFit MeasureFit(const QString& text, const QFont& designed, QSize room, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

// Whether a box of `room` has room for one line of `text` only, in its
// designed font: a second line's glyphs would not fit below the first's.
bool IsOneLineBox(const QString& text, const QFont& designed, QSize room);

// Where each of `lines` begins on its baseline when they are drawn in `font`
// into a box of `room` with `align`, in the box's coordinates. Baselines lie
// on whole pixels, so that what is measured is what is drawn.
QList<QPointF> LineOrigins(const QStringList& lines, const QFont& font, QSize room, Qt::Alignment align);

// Where the ink of `lines` lies when they are drawn in `font` into a box of
// `room` with `align`, in the box's coordinates. Japanese faces keep much
// empty space above and below their glyphs, so this, not the line height,
// tells whether a text is cut at the top or bottom of its box.
QRectF InkRect(const QStringList& lines, const QFont& font, QSize room, Qt::Alignment align);
// How many times InkRect has measured so far.
qint64 MeasuredInkCount();

// Digits and the signs written with them: text whose plain width, the sum of
// its characters' advances, is never less than its shaped width.
inline constexpr std::array<char16_t, 14> kNumberCharacters{u'0', u'1', u'2', u'3', u'4', u'5', u'6',
                                                             u'7', u'8', u'9', u'.', u'-', u'+', u','};

// Where `u` stands in kNumberCharacters, or -1 when it is not one of them.
constexpr int NumberCharacterIndex(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    for (std::size_t i = 10; i < kNumberCharacters.size(); ++i)
        if (kNumberCharacters[i] == u)
            return static_cast<int>(i);
    return -1;
}

inline bool IsNumberCharacter(QChar c) { return NumberCharacterIndex(c.unicode()) >= 0; }

// `font` at `points` and `stretch` (a percentage of its normal width), the
// same font object every time it is asked for. The toolkit lets go of a face
// at a size soon after no font uses it (the Japanese faces, with their many
// glyphs, weigh heavily in its cache), and loading one again (with
// fontconfig's rendering settings for it) is the dearest part of measuring
// or drawing a text at a new size. Every font made here stays loaded, so
// callers keep to a few dozen sizes and widths.
QFont KeptFont(const QFont& font, double points, int stretch);

// The text on one line at the largest size that fits `width` (a text box,
// a button's caption); kept like FitText's fits.
TextFit FitOneLine(const QString& text, const QFont& designed, int width);

// The same fit measured afresh, never kept.
TextFit MeasureOneLine(const QString& text, const QFont& designed, int width);

// The lines of `text` broken only at phrase boundaries no weaker than
// `weakest`, each at most `width` wide; empty when some phrase is wider than
// `width` on its own.
QStringList PhraseLines(const QString& text, const QFont& font, qreal width, Boundary weakest);

} // namespace sansu
