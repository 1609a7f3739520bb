// The size search: the largest size at which a text fits its box, wrapped
// (text_wrap.cpp) or on one line.
#include "frame/text_fit.h"

#include "frame/text_wrap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace sansu {
namespace {

constexpr double kSizeStep = 0.25; // points

QFont Sized(const QFont& designed, double points) { return KeptFont(designed, points, designed.stretch()); }

// The sizes to try, from the designed one down to the smallest allowed.
QList<double> Sizes(const QFont& designed)
{
    const double top = designed.pointSizeF() > 0 ? designed.pointSizeF() : 9.0;
    const double smallest = SmallestSize(top);
    QList<double> out;
    for (double s = top; s >= smallest - 1e-9; s -= kSizeStep)
        out << s;
    return out;
}

// Whether the glyphs are no taller than the box, and how far they must move
// so that none is cut at its top or bottom. Across, the advance widths decide
// (a bold glyph may reach a pixel past its advance).
bool InkInside(TextFit& fit, QSize room, Qt::Alignment align, PieceWidths& widths)
{
    const QRectF ink = InkRectIn(fit.lines, widths, room, align);
    fit.shift = {};
    if (ink.isEmpty())
        return true;
    if (ink.height() > room.height() || ink.width() > room.width())
        return false;
    // Moved by whole pixels, so that the baselines stay on whole pixels.
    const auto into = [](qreal low, qreal high, int size) {
        if (low < 0)
            return static_cast<int>(std::ceil(-low));
        if (high > size)
            return static_cast<int>(std::floor(size - high));
        return 0;
    };
    fit.shift = QPoint(into(ink.left(), ink.right(), room.width()), into(ink.top(), ink.bottom(), room.height()));
    return true;
}

// Lays a text out in `fit.font` inside `room`, filling in its lines and
// shift; false when it does not fit.
using Layout = std::function<bool(TextFit& fit, QSize room)>;

// Whether the text seems to fit at the i-th size, told without its font;
// `grow` is how much larger the designed size is.
using Estimate = std::function<bool(qsizetype i, double grow)>;

// The largest of the sizes (largest first) at which `layout` fits. A text is
// laid out at a new size only with a font that must first be loaded, and the
// advances of its glyphs at that size read, so the sizes are not tried one by
// one: a text at size s lays out almost as it does at the designed size in a
// room larger by designed / s, which the designed font, already loaded, tells
// at once (or `estimate`, where given). That finds the size to check with its
// own font, and the sizes next to it settle where the estimate was off by a step.
TextFit LargestFitting(const QFont& designed, QSize room, const Layout& layout, const Estimate& estimate = {})
{
    const QList<double> all = Sizes(designed);
    const auto n = all.size();
    std::map<qsizetype, TextFit> tried;
    const auto fitsAt = [&](qsizetype i) {
        // The designed font itself, not a copy of it at its own size, keeps
        // the font it has already loaded.
        const bool asDesigned = i == 0 && designed.pointSizeF() == all[i];
        TextFit fit{.font = asDesigned ? designed : Sized(designed, all[i]), .lines = {}};
        fit.fits = layout(fit, room);
        return tried.insert_or_assign(i, fit).first->second.fits;
    };
    const auto seemsToFitAt = [&](qsizetype i) {
        const double grow = all.front() / all[i];
        if (estimate)
            return estimate(i, grow);
        TextFit fit{.font = designed, .lines = {}};
        return layout(fit, QSize(static_cast<int>(room.width() * grow), static_cast<int>(room.height() * grow)));
    };

    qsizetype found = -1;
    if (fitsAt(0)) {
        found = 0;
    } else {
        // The first size at which the estimate fits, the estimate taken as
        // growing with the room.
        qsizetype lo = 1;
        qsizetype hi = n;
        while (lo < hi) {
            const qsizetype mid = (lo + hi) / 2;
            if (seemsToFitAt(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        qsizetype i = std::min(lo, n - 1);
        if (fitsAt(i)) {
            while (i > 1 && fitsAt(i - 1))
                --i;
            found = i;
        } else {
            while (++i < n && !fitsAt(i)) {
            }
            found = i < n ? i : -1;
        }
    }
    if (found >= 0)
        return tried.at(found);
    TextFit smallest = tried.at(n - 1);
    smallest.fits = false;
    return smallest;
}

TextFit FitOneLineIn(const QString& text, const QFont& designed, QSize room, Qt::Alignment align, bool checkHeight)
{
    const QStringList lines = Paragraphs(text);
    MeasuredSizes measured;
    const Layout layout = [&](TextFit& fit, QSize r) {
        fit.lines = lines;
        PieceWidths& widths = measured.at(fit.font);
        return FitsWidth(widths, fit.lines, r.width()) && (!checkHeight || InkInside(fit, r, align, widths));
    };
    // One line grows with its size: its width and height at the designed
    // size, measured once, tell the size it seems to need.
    qreal wide = -1;
    qreal high = 0;
    const Estimate estimate = [&](qsizetype, double grow) {
        if (wide < 0) {
            PieceWidths& widths = measured.at(designed);
            wide = 0;
            for (const QString& line : lines)
                wide = std::max(wide, widths(TrimmedLine(line, false)));
            if (checkHeight)
                high = InkRectIn(lines, widths, room, align).height();
        }
        return wide <= room.width() * grow && high <= room.height() * grow;
    };
    return LargestFitting(designed, room, layout, estimate);
}

} // namespace

QList<double> FitSizes(const QFont& designed) { return Sizes(designed); }

TextFit MeasureOneLine(const QString& text, const QFont& designed, int width)
{
    // What a box mostly holds, a number that fits, is told without laying
    // it out.
    if (NumberPlainlyFits(QFontMetricsF(designed), text, width))
        return {.font = designed, .lines = {text}};
    return FitOneLineIn(text, designed, QSize(width, 0), Qt::AlignLeft, false);
}

double SmallestSize(double designed) { return std::min(designed, std::max(designed * kSmallestFitShare, kReadablePoints)); }

bool IsOneLineBox(const QString& text, const QFont& designed, QSize room)
{
    if (text.contains(QLatin1Char('\n')))
        return false;
    // A second line begins a line spacing below the first; what must fit
    // is its glyphs, not the empty space the face keeps above and below them.
    const QFontMetricsF fm(designed);
    return room.height() < fm.lineSpacing() + fm.tightBoundingRect(text).height();
}

TextFit MeasureFit(const QString& text, const QFont& designed, QSize room, Qt::Alignment align)
{
    if (IsOneLineBox(text, designed, room) || text.isEmpty())
        return FitOneLineIn(text, designed, room, align, true);

    MeasuredSizes measured;
    return LargestFitting(designed, room, [&](TextFit& fit, QSize r) {
        PieceWidths& widths = measured.at(fit.font);
        // Lines are broken by their advances; where a glyph reaches past
        // its advance out of the room, they are broken again that much
        // narrower.
        const auto place = [&](const std::function<QStringList(qreal)>& wrap) {
            qreal width = r.width();
            for (int attempt = 0; attempt < 2; ++attempt) {
                fit.lines = wrap(width);
                if (fit.lines.isEmpty())
                    return false;
                const qreal over = InkRectIn(fit.lines, widths, r, align).width() - r.width();
                if (over <= 0)
                    return InkInside(fit, r, align, widths);
                width -= std::ceil(over);
            }
            return false;
        };
        // The strongest boundaries that give few enough lines.
        for (const Boundary weakest : {Boundary::Blank, Boundary::Particle, Boundary::Word}) {
            if (place([&](qreal width) { return PhraseLinesIn(text, widths, width, weakest); }))
                return true;
        }
        return place([&](qreal width) { return CharacterLinesIn(text, widths, width); });
    });
}

} // namespace sansu
