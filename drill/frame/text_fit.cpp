#include "frame/text_fit.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace sansu {
namespace {

constexpr double kSizeStep = 0.25; // points

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QLatin1Char('\t'); }

bool isHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x309F; }

// Characters a line must not begin with: closing marks, the long vowel mark,
// small kana and the slash of a score.
bool mustNotStartLine(QChar c)
{
    static const QString marks = QStringLiteral("、。，．,.）)」』】！？!?・：:；;ーっゃゅょぁぃぅぇぉッャュョァィゥェォ／/");
    return marks.contains(c);
}

// A phrase ends after these marks.
bool endsPhrase(QChar c)
{
    static const QString marks = QStringLiteral("、。，．,）)」』】！？!?：:；;／/");
    return marks.contains(c);
}

// A content word often begins after a particle or an inflection in hiragana.
bool beginsWord(QChar c)
{
    const char16_t u = c.unicode();
    const bool kanji = (u >= 0x4E00 && u <= 0x9FFF) || u == 0x3005;
    const bool katakana = (u >= 0x30A1 && u <= 0x30FA) || (u >= 0xFF66 && u <= 0xFF9D);
    const bool digit = c.isDigit() || (u >= 0xFF10 && u <= 0xFF19);
    const bool latin = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0xFF21 && u <= 0xFF5A);
    const bool opening = u == u'「' || u == u'（' || u == u'(' || u == u'『';
    return kanji || katakana || digit || latin || opening;
}

// Particles after which a new phrase often begins.
bool isParticle(QChar c) { return QStringLiteral("のはがをにでともへや").contains(c); }

// A particle standing alone after a blank ("レベル　を えらんで") belongs to
// the word before it, so a line never begins with it; を is never anything
// but a particle.
bool particleStandsAlone(const QString& text, qsizetype i)
{
    const QChar c = text[i];
    return c == u'を' || (isParticle(c) && (i + 1 == text.size() || isBlank(text[i + 1])));
}

bool isEquals(QChar c) { return c == u'=' || c == u'＝'; }

// A letter, its equals sign and its value ("Ｂ = 39") stay on one line: no
// break next to an equals sign, blanks or not.
bool nextToEquals(const QString& text, qsizetype i)
{
    if (isEquals(text[i]))
        return true;
    qsizetype k = i - 1;
    while (k > 0 && isBlank(text[k]))
        --k;
    return isEquals(text[k]);
}

// Whether a line may break between text[i - 1] and text[i] at a phrase
// boundary of the given strength or a stronger one.
bool phraseBreakBefore(const QString& text, qsizetype i, Boundary weakest)
{
    const QChar before = text[i - 1];
    const QChar here = text[i];
    if (isBlank(here) || mustNotStartLine(here) || particleStandsAlone(text, i) || nextToEquals(text, i))
        return false;
    if (isBlank(before) || endsPhrase(before))
        return true;
    if (!isHiragana(before) || !beginsWord(here))
        return false;
    return weakest == Boundary::Word || (weakest == Boundary::Particle && isParticle(before));
}

// The text without the blanks it begins with (`leading`) or ends with (`trailing`).
QString withoutBlanks(const QString& text, bool leading, bool trailing)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (leading && first < last && isBlank(text[first]))
        ++first;
    while (trailing && last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// Blanks at the end of a line take no room; a line that continues a wrapped
// paragraph also drops the blanks it would begin with.
QString trimmedLine(const QString& line, bool continues) { return withoutBlanks(line, continues, true); }

QStringList paragraphs(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

// The widths of the pieces a text is broken into, each shaped once. A line's
// width is taken as the sum of its pieces': shaping the whole line again for
// every piece tried would cost as much as all the rest of laying out a
// window's texts. The lines are measured whole once they are broken (see
// `PhraseLines` and `FitText`).
class PieceWidths {
public:
    explicit PieceWidths(const QFontMetricsF& fm)
        : fm_(fm)
    {
    }
    qreal operator()(const QString& piece)
    {
        auto it = widths_.constFind(piece);
        if (it == widths_.constEnd())
            it = widths_.insert(piece, fm_.horizontalAdvance(piece));
        return *it;
    }
    // Where a line's ink lies about its origin, also measured once (without
    // the blanks it ends with, which the face's box would count). The
    // smoothed edge of a glyph may reach a little past the box the face
    // gives it across, so half a pixel is added on either side.
    QRectF ink(const QString& line)
    {
        auto it = inks_.constFind(line);
        if (it == inks_.constEnd()) {
            const QRectF box = fm_.tightBoundingRect(withoutBlanks(line, false, true));
            it = inks_.insert(line, box.isEmpty() ? box : box.adjusted(-0.5, 0, 0.5, 0));
        }
        return *it;
    }
    const QFontMetricsF& metrics() const { return fm_; }

private:
    const QFontMetricsF& fm_;
    QHash<QString, qreal> widths_;
    QHash<QString, QRectF> inks_;
};

// A font's metrics and what has been measured in it, kept while a text is
// laid out at several sizes and in several rooms.
struct Measured {
    explicit Measured(const QFont& font)
        : fm(font)
    {
    }
    Measured(const Measured&) = delete; // `widths` refers to `fm`
    Measured& operator=(const Measured&) = delete;
    QFontMetricsF fm;
    PieceWidths widths{fm};
};

// What has been measured at each size a text is tried at, kept for every
// room it is tried in.
class MeasuredSizes {
public:
    PieceWidths& at(const QFont& font) { return sizes_.try_emplace(font.pointSizeF(), font).first->second.widths; }

private:
    std::map<double, Measured> sizes_;
};

bool isAllBlank(const QString& piece) { return std::all_of(piece.begin(), piece.end(), isBlank); }

// Collects the lines of one paragraph, piece by piece.
class LineBreaker {
public:
    LineBreaker(PieceWidths& widths, qreal width, QStringList& out)
        : widths_(widths)
        , width_(width)
        , out_(out)
    {
    }
    bool fitsWith(const QString& more) const
    {
        QStringList pieces = pieces_;
        pieces << more;
        return widthOf(pieces, continues_) <= width_;
    }
    bool fitsAlone(const QString& piece) const { return widthOf({piece}, true) <= width_; }
    bool empty() const { return pieces_.isEmpty(); }
    qsizetype length() const
    {
        qsizetype n = 0;
        for (const QString& p : pieces_)
            n += p.size();
        return n;
    }
    // Takes the last character off the line.
    QChar takeLast()
    {
        QString& last = pieces_.back();
        const QChar c = last.back();
        last.chop(1);
        if (last.isEmpty())
            pieces_.removeLast();
        return c;
    }
    void add(const QString& piece) { pieces_ << piece; }
    void breakLine()
    {
        out_ << trimmedLine(pieces_.join(QString()), continues_);
        pieces_.clear();
        continues_ = true;
    }
    void finish() { out_ << trimmedLine(pieces_.join(QString()), continues_); }

private:
    // Blanks at the end of a line take no room, nor those a continued line
    // would begin with.
    qreal widthOf(const QStringList& pieces, bool continues) const
    {
        qsizetype first = 0;
        qsizetype last = pieces.size() - 1;
        while (continues && first <= last && isAllBlank(pieces[first]))
            ++first;
        while (last >= first && isAllBlank(pieces[last]))
            --last;
        if (first > last)
            return 0;
        if (first == last)
            return widths_(trimmedLine(pieces[first], continues));
        // The first piece keeps its trailing blanks, the last its leading ones.
        qreal sum = widths_(withoutBlanks(pieces[first], continues, false));
        for (qsizetype i = first + 1; i < last; ++i)
            sum += widths_(pieces[i]);
        return sum + widths_(withoutBlanks(pieces[last], false, true));
    }

    PieceWidths& widths_;
    qreal width_;
    QStringList& out_;
    QStringList pieces_;
    bool continues_ = false;
};

bool phraseWrap(const QString& paragraph, PieceWidths& widths, qreal width, Boundary weakest, QStringList& out)
{
    LineBreaker lines(widths, width, out);
    qsizetype start = 0;
    for (qsizetype i = 1; i <= paragraph.size(); ++i) {
        if (i < paragraph.size() && !phraseBreakBefore(paragraph, i, weakest))
            continue;
        const QString phrase = paragraph.mid(start, i - start);
        start = i;
        if (lines.empty() || lines.fitsWith(phrase)) {
            lines.add(phrase);
            continue;
        }
        if (!lines.fitsAlone(phrase))
            return false;
        lines.breakLine();
        lines.add(phrase);
    }
    if (!lines.empty() && !lines.fitsWith(QString()))
        return false; // a first phrase wider than the line
    lines.finish();
    return true;
}

// Breaks between any two characters, keeping closing marks on the line before.
void characterWrap(const QString& paragraph, PieceWidths& widths, qreal width, QStringList& out)
{
    LineBreaker lines(widths, width, out);
    for (const QChar c : paragraph) {
        if (lines.empty() || isBlank(c) || lines.fitsWith(QString(c))) {
            lines.add(QString(c));
            continue;
        }
        QString carried;
        if (mustNotStartLine(c) && lines.length() > 1)
            carried = lines.takeLast();
        lines.breakLine();
        lines.add(carried + c);
    }
    lines.finish();
}

qreal blockHeight(const QFontMetricsF& fm, qsizetype lines)
{
    return fm.height() + static_cast<qreal>(lines - 1) * fm.lineSpacing();
}

// Whether a number fits, told without shaping it when it plainly does: the
// sum of its characters' advances is never less than its shaped width, since
// kerning in the Japanese faces only ever brings such characters closer.
// Answer boxes are fitted on every change of their text, a hundred at once
// on a board, so this saves shaping the text a second time.
bool numberPlainlyFits(const QFontMetricsF& fm, const QString& line, qreal width)
{
    qreal sum = 0;
    for (const QChar c : line) {
        if (!IsNumberCharacter(c))
            return false;
        sum += fm.horizontalAdvance(c);
    }
    return sum <= width;
}

bool fitsWidth(PieceWidths& widths, const QStringList& lines, qreal width)
{
    for (const QString& line : lines)
        if (!numberPlainlyFits(widths.metrics(), line, width) && widths(trimmedLine(line, false)) > width)
            return false;
    return true;
}

QFont sized(const QFont& designed, double points) { return KeptFont(designed, points, designed.stretch()); }

// The sizes to try, from the designed one down to the smallest allowed.
QList<double> sizes(const QFont& designed)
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
QRectF inkRect(const QStringList& lines, PieceWidths& widths, QSize room, Qt::Alignment align);

bool inkInside(TextFit& fit, QSize room, Qt::Alignment align, PieceWidths& widths)
{
    const QRectF ink = inkRect(fit.lines, widths, room, align);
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

// The lines of `text` broken at phrase boundaries no weaker than `weakest`,
// each measured whole to be at most `width` wide; empty when they are not.
QStringList phraseLines(const QString& text, PieceWidths& widths, qreal width, Boundary weakest)
{
    QStringList lines;
    for (const QString& p : paragraphs(text))
        if (!phraseWrap(p, widths, width, weakest, lines))
            return {};
    if (!fitsWidth(widths, lines, width))
        return {};
    return lines;
}

} // namespace

namespace {
thread_local qint64 measuredInks = 0;
} // namespace

QRectF InkRect(const QStringList& lines, const QFont& font, QSize room, Qt::Alignment align)
{
    ++measuredInks;
    const QFontMetricsF fm(font);
    PieceWidths widths(fm);
    return inkRect(lines, widths, room, align);
}

namespace {

// Where the i-th of `count` lines, `advance` wide, begins on its baseline.
QPointF lineOrigin(const QFontMetricsF& fm, qreal advance, qsizetype i, qsizetype count, QSize room,
                   Qt::Alignment align)
{
    const qreal block = blockHeight(fm, count);
    qreal top = 0;
    if (align & Qt::AlignBottom)
        top = room.height() - block;
    else if (align & Qt::AlignVCenter)
        top = (room.height() - block) / 2;
    qreal left = 0;
    if (align & Qt::AlignRight)
        left = room.width() - advance;
    else if (align & Qt::AlignHCenter)
        left = (room.width() - advance) / 2;
    return {std::round(left), std::round(top + static_cast<qreal>(i) * fm.lineSpacing() + fm.ascent())};
}

QRectF inkRect(const QStringList& lines, PieceWidths& widths, QSize room, Qt::Alignment align)
{
    QRectF ink;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QRectF glyphs = widths.ink(line);
        if (!glyphs.isEmpty())
            ink |= glyphs.translated(lineOrigin(widths.metrics(), widths(line), i, lines.size(), room, align));
    }
    return ink;
}

} // namespace

QList<QPointF> LineOrigins(const QStringList& lines, const QFont& font, QSize room, Qt::Alignment align)
{
    const QFontMetricsF fm(font);
    QList<QPointF> origins;
    for (qsizetype i = 0; i < lines.size(); ++i)
        origins << lineOrigin(fm, fm.horizontalAdvance(lines[i]), i, lines.size(), room, align);
    return origins;
}

QStringList PhraseLines(const QString& text, const QFont& font, qreal width, Boundary weakest)
{
    const QFontMetricsF fm(font);
    PieceWidths widths(fm);
    return phraseLines(text, widths, width, weakest);
}

namespace {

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

TextFit largestFitting(const QFont& designed, QSize room, const Layout& layout, const Estimate& estimate = {})
{
    const QList<double> all = sizes(designed);
    const auto n = all.size();
    std::map<qsizetype, TextFit> tried;
    const auto fitsAt = [&](qsizetype i) {
        // The designed font itself, not a copy of it at its own size, keeps
        // the font it has already loaded.
        const bool asDesigned = i == 0 && designed.pointSizeF() == all[i];
        TextFit fit{.font = asDesigned ? designed : sized(designed, all[i]), .lines = {}};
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

TextFit fitOneLine(const QString& text, const QFont& designed, QSize room, Qt::Alignment align, bool checkHeight)
{
    const QStringList lines = paragraphs(text);
    MeasuredSizes measured;
    const Layout layout = [&](TextFit& fit, QSize r) {
        fit.lines = lines;
        PieceWidths& widths = measured.at(fit.font);
        return fitsWidth(widths, fit.lines, r.width()) && (!checkHeight || inkInside(fit, r, align, widths));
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
                wide = std::max(wide, widths(trimmedLine(line, false)));
            if (checkHeight)
                high = inkRect(lines, widths, room, align).height();
        }
        return wide <= room.width() * grow && high <= room.height() * grow;
    };
    return largestFitting(designed, room, layout, estimate);
}

} // namespace

QFont KeptFont(const QFont& font, double points, int stretch)
{
    QFont f = font;
    f.setPointSizeF(points);
    f.setStretch(stretch);
    static QSet<QFont> kept;
    return *kept.insert(f);
}

namespace {

// What a fit is told by: one-line fits (of a box or a caption) have a width
// alone, fits into a box a room and an alignment.
struct FitKey {
    QString text;
    QFont font;
    QSize room;
    int align = 0;
    bool oneLine = false;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.room.width(), key.room.height(), key.align, key.oneLine);
}

// Enough for every text of every window, and for the problems of many
// sheets, a few hundred bytes each.
constexpr qsizetype kKeptFits = 4000;

// A fit from the ones kept, or `measure`'s, then kept. Each thread keeps its
// own (the windows are laid out on one).
thread_local qint64 measuredFits = 0;

TextFit keptFit(FitKey key, const std::function<TextFit()>& measure)
{
    thread_local QCache<FitKey, TextFit> kept(kKeptFits);
    if (const TextFit* fit = kept.object(key))
        return *fit;
    ++measuredFits;
    TextFit fit = measure();
    kept.insert(std::move(key), new TextFit(fit));
    return fit;
}

} // namespace

qint64 MeasuredFitCount() { return measuredFits; }

qint64 MeasuredInkCount() { return measuredInks; }

QList<double> FitSizes(const QFont& designed) { return sizes(designed); }

TextFit FitOneLine(const QString& text, const QFont& designed, int width)
{
    // What a box mostly holds, a number that fits, is told without laying
    // it out, or keeping it.
    if (numberPlainlyFits(QFontMetricsF(designed), text, width))
        return {.font = designed, .lines = {text}};
    return keptFit({text, designed, QSize(width, 0), 0, true}, [&] { return MeasureOneLine(text, designed, width); });
}

TextFit MeasureOneLine(const QString& text, const QFont& designed, int width)
{
    // What a box mostly holds, a number that fits, is told without laying
    // it out.
    if (numberPlainlyFits(QFontMetricsF(designed), text, width))
        return {.font = designed, .lines = {text}};
    return fitOneLine(text, designed, QSize(width, 0), Qt::AlignLeft, false);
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

TextFit FitText(const QString& text, const QFont& designed, QSize room, Qt::Alignment align)
{
    return keptFit({text, designed, room, static_cast<int>(align), false},
                   [&] { return MeasureFit(text, designed, room, align); });
}

TextFit MeasureFit(const QString& text, const QFont& designed, QSize room, Qt::Alignment align)
{
    if (IsOneLineBox(text, designed, room) || text.isEmpty())
        return fitOneLine(text, designed, room, align, true);

    MeasuredSizes measured;
    return largestFitting(designed, room, [&](TextFit& fit, QSize r) {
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
                const qreal over = inkRect(fit.lines, widths, r, align).width() - r.width();
                if (over <= 0)
                    return inkInside(fit, r, align, widths);
                width -= std::ceil(over);
            }
            return false;
        };
        // The strongest boundaries that give few enough lines.
        for (const Boundary weakest : {Boundary::Blank, Boundary::Particle, Boundary::Word}) {
            if (place([&](qreal width) { return phraseLines(text, widths, width, weakest); }))
                return true;
        }
        return place([&](qreal width) {
            QStringList lines;
            for (const QString& p : paragraphs(text))
                characterWrap(p, widths, width, lines);
            return fitsWidth(widths, lines, width) ? lines : QStringList();
        });
    });
}

} // namespace sansu
