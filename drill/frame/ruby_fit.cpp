#include "frame/ruby_fit.h"

#include "frame/text_fit.h"
#include "reading/learned_kanji.h"
#include "reading/ruby_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <functional>

namespace sansu {
namespace {

// Air kept free inside the room on every side, so that no glyph reaching a
// little past its line touches the room's edge.
constexpr qreal kAir = 1.0;

// Characters a line must not begin with, and those it must not end with.
bool mustNotStartLine(QChar c)
{
    static const QString marks = QStringLiteral("、。，．,.）)」』】！？!?・：:；;ーっゃゅょぁぃぅぇぉッャュョァィゥェォ");
    return marks.contains(c);
}
bool mustNotEndLine(QChar c) { return QStringLiteral("（(「『【").contains(c); }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }

QString q(const std::u16string& text) { return QString::fromStdU16String(text); }

struct Metrics {
    QFontMetricsF base;
    QFontMetricsF ruby;
    // A reading longer than its word reaches over the characters next to it
    // by up to two of its own characters on either side (where they carry
    // no reading of their own), so that a long reading, drawn no smaller
    // than a child reads, does not spread its word's line apart.
    qreal overhang() const { return 2 * ruby.horizontalAdvance(QChar(u'あ')); }
    qreal width(const RubyPiece& p) const
    {
        const qreal b = base.horizontalAdvance(p.base);
        return p.ruby.isEmpty() ? b : std::max(b, ruby.horizontalAdvance(p.ruby) - 2 * overhang());
    }
    qreal lineHeight(const QList<RubyPiece>& line) const
    {
        const bool carries = std::any_of(line.begin(), line.end(), [](const RubyPiece& p) { return !p.ruby.isEmpty(); });
        return base.ascent() + base.descent() + (carries ? ruby.ascent() + ruby.descent() : 0.0);
    }
};

// The text's units: every character alone, a word with its reading whole.
QList<RubyPiece> units(const QString& marks)
{
    QList<RubyPiece> out;
    for (const RubyPiece& p : FuriganaPieces(marks)) {
        if (!p.ruby.isEmpty()) {
            out << p;
            continue;
        }
        for (qsizetype i = 0; i < p.base.size(); ++i) {
            // A pair of surrogates is one character.
            const qsizetype n = p.base[i].isHighSurrogate() && i + 1 < p.base.size() ? 2 : 1;
            out << RubyPiece{p.base.mid(i, n)};
            i += n - 1;
        }
    }
    return out;
}

bool mayBreakBetween(const RubyPiece& before, const RubyPiece& after)
{
    return !mustNotEndLine(before.base.back()) && !mustNotStartLine(after.base.front());
}

bool isHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x309F; }

// How good a place to break between two units is: after a blank or a
// punctuation mark (2), after hiragana before a word of kanji, katakana or
// digits (1), anywhere else a line may break (0); -1 where it may not.
int breakStrength(const RubyPiece& before, const RubyPiece& after)
{
    if (!mayBreakBetween(before, after))
        return -1;
    const QChar b = before.base.back();
    const QChar a = after.base.front();
    if (isBlank(b) || QStringLiteral("、。，．,！？!?）)」』").contains(b))
        return 2;
    if (isHiragana(b) && !isHiragana(a) && !isBlank(a))
        return 1;
    return 0;
}

// The units broken into lines no wider than `width`; empty when a unit alone is wider.
QList<QList<RubyPiece>> breakLines(const QList<RubyPiece>& all, const Metrics& m, qreal width)
{
    QList<QList<RubyPiece>> lines{{}};
    qreal used = 0;
    for (const RubyPiece& u : all) {
        if (u.base == QLatin1String("\n")) {
            lines.append(QList<RubyPiece>{});
            used = 0;
            continue;
        }
        QList<RubyPiece>& line = lines.back();
        if (line.isEmpty() && isBlank(u.base.front()))
            continue; // a line begins with what follows the blanks at its break
        const qreal w = m.width(u);
        if (!line.isEmpty() && used + w > width && !isBlank(u.base.front())) {
            // Back to the best place the line may break that leaves it at
            // least half full, or else the last place it may break at all.
            qsizetype at = 0;
            int best = -1;
            qreal before = 0;
            for (qsizetype k = 1; k <= line.size(); ++k) {
                before += m.width(line[k - 1]);
                const int strength = breakStrength(line[k - 1], k < line.size() ? line[k] : u);
                const int score = strength < 0 ? -1 : before >= width / 2 ? 10 + strength : 0;
                if (score >= 0 && score >= best) {
                    at = k;
                    best = score;
                }
            }
            QList<RubyPiece> carried = at > 0 ? line.mid(at) : QList<RubyPiece>{};
            while (!carried.isEmpty() && isBlank(carried.front().base.front()))
                carried.removeFirst();
            if (at > 0)
                line.resize(at);
            while (!line.isEmpty() && isBlank(line.back().base.front()))
                line.removeLast();
            lines.append(carried);
            used = 0;
            for (const RubyPiece& c : lines.back())
                used += m.width(c);
        }
        lines.back().append(u);
        used += w;
    }
    for (auto& line : lines)
        while (!line.isEmpty() && isBlank(line.back().base.front()))
            line.removeLast();
    for (const auto& line : lines) {
        qreal w = 0;
        for (const RubyPiece& p : line) {
            w += m.width(p);
            // A reading reaches over its neighbours, never past the room.
            if (!p.ruby.isEmpty() && m.ruby.horizontalAdvance(p.ruby) > width)
                return {};
        }
        if (w > width)
            return {};
    }
    return lines;
}

// Where line i begins, and the top of the lines, in a room of `room`.
struct Placed {
    QList<QPointF> tops; // each line's top left
    qreal height = 0;
};

Placed place(const RubyFit& fit, const Metrics& m, QSizeF room, Qt::Alignment align)
{
    Placed placed;
    qreal total = 0;
    for (const auto& line : fit.lines)
        total += m.lineHeight(line);
    qreal y = kAir;
    if (align & Qt::AlignVCenter)
        y = (room.height() - total) / 2;
    else if (align & Qt::AlignBottom)
        y = room.height() - kAir - total;
    y = std::round(y);
    for (const auto& line : fit.lines) {
        qreal w = 0;
        for (const RubyPiece& p : line)
            w += m.width(p);
        qreal x = kAir;
        if (align & Qt::AlignHCenter)
            x = (room.width() - w) / 2;
        else if (align & Qt::AlignRight)
            x = room.width() - kAir - w;
        placed.tops << QPointF(std::round(x), y);
        y += std::ceil(m.lineHeight(line));
    }
    placed.height = total;
    return placed;
}

} // namespace

QList<RubyPiece> FuriganaPieces(const QString& marks)
{
    QList<RubyPiece> pieces;
    for (const RubySpan& span : RubySpans(marks.toStdU16String())) {
        const bool carries = !span.reading.empty() && !AllKanjiLearned(span.base);
        if (carries) {
            pieces << RubyPiece{q(span.base), q(SpokenText(span.reading))};
        } else if (!pieces.isEmpty() && pieces.back().ruby.isEmpty()) {
            pieces.back().base += q(span.base);
        } else {
            pieces << RubyPiece{q(span.base)};
        }
    }
    return pieces;
}

bool CarriesFurigana(const QString& marks)
{
    const QList<RubyPiece> pieces = FuriganaPieces(marks);
    return std::any_of(pieces.begin(), pieces.end(), [](const RubyPiece& p) { return !p.ruby.isEmpty(); });
}

double RubyPoints(double points) { return std::max(points / 2, kReadablePoints); }

RubyFit FitRuby(const QString& marks, const QFont& designed, QSize room)
{
    const QList<RubyPiece> all = units(marks);
    const QSizeF inside(room.width() - 2 * kAir, room.height() - 2 * kAir);
    RubyFit last;
    for (const double points : FitSizes(designed)) {
        RubyFit fit{.font = KeptFont(designed, points, designed.stretch()),
                    .rubyFont = KeptFont(designed, RubyPoints(points), designed.stretch())};
        const Metrics m{QFontMetricsF(fit.font), QFontMetricsF(fit.rubyFont)};
        fit.lines = breakLines(all, m, inside.width());
        qreal height = 0;
        for (const auto& line : fit.lines)
            height += std::ceil(m.lineHeight(line));
        if (!fit.lines.isEmpty() && height <= inside.height())
            return fit;
        if (!fit.lines.isEmpty())
            last = fit;
        else if (last.lines.isEmpty())
            last = fit;
    }
    last.fits = false;
    return last;
}

QStringList RubyBaseLines(const RubyFit& fit)
{
    QStringList lines;
    for (const auto& line : fit.lines) {
        QString text;
        for (const RubyPiece& p : line)
            text += p.base;
        lines << text;
    }
    return lines;
}

void DrawRuby(QPainter& painter, const RubyFit& fit, const QRect& room, Qt::Alignment align, const QColor& ink)
{
    const Metrics m{QFontMetricsF(fit.font), QFontMetricsF(fit.rubyFont)};
    const Placed placed = place(fit, m, room.size(), align);
    painter.save();
    painter.setPen(ink);
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
        const auto& line = fit.lines[i];
        const qreal band = m.lineHeight(line) - (m.base.ascent() + m.base.descent());
        const QPointF top = placed.tops[i] + room.topLeft();
        const qreal baseline = top.y() + band + m.base.ascent();
        qreal x = top.x();
        qreal readingEnd = room.left(); // where the last reading drawn ends: the next begins after it
        for (const RubyPiece& p : line) {
            const qreal w = m.width(p);
            const qreal b = m.base.horizontalAdvance(p.base);
            painter.setFont(fit.font);
            painter.drawText(QPointF(x + (w - b) / 2, baseline), p.base);
            if (!p.ruby.isEmpty()) {
                painter.setFont(fit.rubyFont);
                const qreal r = m.ruby.horizontalAdvance(p.ruby);
                // Over its word, and inside the room.
                const qreal left = std::max(
                    std::clamp(x + (w - r) / 2, room.left() + kAir, room.left() + room.width() - kAir - r), readingEnd);
                painter.drawText(QPointF(left, top.y() + m.ruby.ascent()), p.ruby);
                readingEnd = left + r;
            }
            x += w;
        }
    }
    painter.restore();
}

QRectF RubyBounds(const RubyFit& fit, QSize room, Qt::Alignment align)
{
    const Metrics m{QFontMetricsF(fit.font), QFontMetricsF(fit.rubyFont)};
    const Placed placed = place(fit, m, room, align);
    QRectF bounds;
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
        qreal w = 0;
        for (const RubyPiece& p : fit.lines[i])
            w += m.width(p);
        bounds |= QRectF(placed.tops[i], QSizeF(w, m.lineHeight(fit.lines[i])));
    }
    return bounds;
}

} // namespace sansu
