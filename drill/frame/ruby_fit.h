#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace sansu {

// A text with ふりがな over the words a sixth grader cannot read yet: every
// word holding a kanji not among the 1,026 of grades 1 to 6 carries the
// reading its ruby marks give it (the reading of the word, not of each kanji
// alone), in a smaller face above it.

// A run of the text, with its reading where it carries ふりがな.
struct RubyPiece {
    QString base;
    QString ruby{};
    bool operator==(const RubyPiece&) const = default;
};

// The text of `marks` (reading/ruby_text.h) in runs, the words that carry
// ふりがな each a run of its own.
QList<RubyPiece> FuriganaPieces(const QString& marks);
// Whether any word of `marks` carries ふりがな.
bool CarriesFurigana(const QString& marks);

// The size of the readings over a text drawn at `points`: half of it, and
// never smaller than the smallest size the windows are drawn in, which a
// child reads.
double RubyPoints(double points);

// How a text with ふりがな is drawn in its room: the text's font, the
// readings' font and the lines, each a run of pieces. A line that carries
// readings is as much taller as they need.
struct RubyFit {
    QFont font{};
    QFont rubyFont{};
    QList<QList<RubyPiece>> lines{};
    bool fits = true; // false: it does not fit even at the smallest size
    bool operator==(const RubyFit&) const = default;
};

// Lays `marks` out with its readings in a box of `room` pixels, at the
// largest size of the designed font (down to the smallest a text is drawn
// at) whose lines and readings fit; a line breaks between any two
// characters a line may break between, never inside a word with its reading.
RubyFit FitRuby(const QString& marks, const QFont& designed, QSize room);

// The lines' texts, without their readings.
QStringList RubyBaseLines(const RubyFit& fit);

// Draws the lines and their readings into `room` with `align`, in `ink`.
void DrawRuby(QPainter& painter, const RubyFit& fit, const QRect& room, Qt::Alignment align, const QColor& ink);

// Where the lines and readings stand in a box of `room`, in its coordinates.
QRectF RubyBounds(const RubyFit& fit, QSize room, Qt::Alignment align);

} // namespace sansu
