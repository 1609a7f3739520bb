#pragma once

#include "frame/line_breaks.h"
#include "frame/piece_widths.h"

#include <QPointF>
#include <QSize>
#include <QStringList>

namespace sansu {

// Wrapping a text into lines in a font, with what has been measured of it
// kept in `widths`: the steps that FitText and its size search are made of.

// The text's paragraphs, between its line feeds.
QStringList Paragraphs(const QString& text);

// The text without the blanks it begins with (`leading`) or ends with (`trailing`).
QString WithoutBlanks(const QString& text, bool leading, bool trailing);

// Blanks at the end of a line take no room; a line that continues a wrapped
// paragraph also drops the blanks it would begin with.
inline QString TrimmedLine(const QString& line, bool continues) { return WithoutBlanks(line, continues, true); }

// The lines of `text` broken at phrase boundaries no weaker than `weakest`,
// each measured whole to be at most `width` wide; empty when they are not.
QStringList PhraseLinesIn(const QString& text, PieceWidths& widths, qreal width, Boundary weakest);

// The lines of `text` broken between any two characters where a line may
// begin, each at most `width` wide; empty when they are not.
QStringList CharacterLinesIn(const QString& text, PieceWidths& widths, qreal width);

// Whether a number fits, told without shaping it when it plainly does: the
// sum of its characters' advances is never less than its shaped width, since
// kerning in the Japanese faces only ever brings such characters closer.
// Answer boxes are fitted on every change of their text, a hundred at once
// on a board, so this saves shaping the text a second time.
bool NumberPlainlyFits(const QFontMetricsF& fm, const QString& line, qreal width);

// Whether every line is at most `width` wide.
bool FitsWidth(PieceWidths& widths, const QStringList& lines, qreal width);

// Where the ink of `lines` lies in a box of `room` with `align`.
QRectF InkRectIn(const QStringList& lines, PieceWidths& widths, QSize room, Qt::Alignment align);

} // namespace sansu
