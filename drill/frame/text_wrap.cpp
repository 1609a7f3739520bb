/*
 * Breaks text into lines for a given width and works out where those lines and their ink fall in a
 * box. Each paragraph gets its own LineBreaker, which gathers pieces and appends finished lines to
 * a list shared by the whole text. While a line grows, its width is estimated as a sum of piece
 * widths. The finished lines are then measured whole by FitsWidth, and an empty list tells the
 * caller that this way of wrapping failed. LineOrigin does the placing for both the ink rectangle
 * and the baseline origins, so the two follow one rule.
 */
#include "frame/text_wrap.h"

#include "frame/text_fit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sansu {
namespace {

// The view points into `text`'s own buffer, so `text` must outlive it and stay unchanged
// meanwhile.
std::u16string_view Units(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool IsAllBlank(const QString& piece)
{
    // An empty piece counts as blank too, which lets fitsWith(QString()) measure the line as it
    // stands.
    return std::all_of(piece.begin(), piece.end(), [](QChar c) { return IsBlank(c.unicode()); });
}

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
    // Measured as a continued line, because the piece would open the next line and lose its
    // leading blanks.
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
        // Trimmed before `continues_` changes: a paragraph's first line keeps its indent, later
        // ones drop their leading blanks.
        out_ << TrimmedLine(pieces_.join(QString()), continues_);
        pieces_.clear();
        continues_ = true;
    }
    // Appends a line even when nothing was added, so an empty paragraph still takes up a line.
    void finish() { out_ << TrimmedLine(pieces_.join(QString()), continues_); }

private:
    // Blanks at the end of a line take no room, nor those a continued line
    // would begin with.
    qreal widthOf(const QStringList& pieces, bool continues) const
    {
        qsizetype first = 0;
        qsizetype last = pieces.size() - 1;
        // Whole blank pieces go first, then the blanks inside the outer pieces. On a continued
        // line " ", "ab", " " leaves first == last == 1, and only "ab" is measured.
        while (continues && first <= last && IsAllBlank(pieces[first]))
            ++first;
        while (last >= first && IsAllBlank(pieces[last]))
            --last;
        if (first > last)
            return 0;
        if (first == last)
            return widths_(TrimmedLine(pieces[first], continues));
        // The first piece keeps its trailing blanks, the last its leading ones.
        qreal sum = widths_(WithoutBlanks(pieces[first], continues, false));
        for (qsizetype i = first + 1; i < last; ++i)
            sum += widths_(pieces[i]);
        return sum + widths_(WithoutBlanks(pieces[last], false, true));
    }

    PieceWidths& widths_;
    qreal width_;
    QStringList& out_;
    QStringList pieces_;
    bool continues_ = false;
};

// On false, `out` may already hold some of this paragraph's lines, so the caller has to discard
// the list.
bool PhraseWrap(const QString& paragraph, PieceWidths& widths, qreal width, Boundary weakest, QStringList& out)
{
    LineBreaker lines(widths, width, out);
    for (const std::u16string_view p : Phrases(Units(paragraph), weakest)) {
        const QString phrase = QString::fromUtf16(p.data(), static_cast<qsizetype>(p.size()));
        if (lines.empty() || lines.fitsWith(phrase)) {
            lines.add(phrase);
            continue;
        }
        // A phrase too wide for a line of its own cannot be helped by breaking before it.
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
void CharacterWrap(const QString& paragraph, PieceWidths& widths, qreal width, QStringList& out)
{
    LineBreaker lines(widths, width, out);
    for (const QChar c : paragraph) {
        // A blank is added unmeasured since it takes no room at the line's end. A first character
        // is added however wide it is, so that the loop moves on; FitsWidth judges it later.
        if (lines.empty() || IsBlank(c.unicode()) || lines.fitsWith(QString(c))) {
            lines.add(QString(c));
            continue;
        }
        QString carried;
        // The character before the mark moves down with it. If three characters fit and the fourth
        // is a closing mark, the lines hold two and two. With just one character on the line
        // nothing is carried, as that would leave the line empty.
        if (MustNotStartLine(c.unicode()) && lines.length() > 1)
            carried = lines.takeLast();
        lines.breakLine();
        lines.add(carried + c);
    }
    lines.finish();
}

qreal BlockHeight(const QFontMetricsF& fm, qsizetype lines)
{
    // The last line adds its height without the leading after it: height 20 and spacing 24 give 20
    // + 2 * 24 = 68 for three lines.
    return fm.height() + static_cast<qreal>(lines - 1) * fm.lineSpacing();
}

// Where the i-th of `count` lines, `advance` wide, begins on its baseline.
QPointF LineOrigin(const QFontMetricsF& fm, qreal advance, qsizetype i, qsizetype count, QSize room,
                   Qt::Alignment align)
{
    const qreal block = BlockHeight(fm, count);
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
    // The ascent leads from the line's top to its baseline. With that block of 68 centred in a
    // room 100 high, top is 16, so with an ascent of 15 the second baseline is at 16 + 24 + 15 =
    // 55. A block taller than the room gives a negative top when centred or bottom-aligned.
    return {std::round(left), std::round(top + static_cast<qreal>(i) * fm.lineSpacing() + fm.ascent())};
}

// Counted per thread, and by InkRect alone; direct calls of InkRectIn leave it as it is.
thread_local qint64 measuredInks = 0;

} // namespace

QStringList Paragraphs(const QString& text)
{
    QString plain = text;
    // With the carriage returns gone, "a\r\nb" splits into "a" and "b". A lone one vanishes
    // without breaking the line.
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

QString WithoutBlanks(const QString& text, bool leading, bool trailing)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (leading && first < last && IsBlank(text[first].unicode()))
        ++first;
    // Stops at `first`, so a text of blanks alone gives an empty string and not a negative length.
    while (trailing && last > first && IsBlank(text[last - 1].unicode()))
        --last;
    return text.mid(first, last - first);
}

QStringList PhraseLinesIn(const QString& text, PieceWidths& widths, qreal width, Boundary weakest)
{
    QStringList lines;
    for (const QString& p : Paragraphs(text))
        if (!PhraseWrap(p, widths, width, weakest, lines))
            return {};
    // The sums used while wrapping miss what shaping does across the joins between pieces, so the
    // joined lines are measured again.
    if (!FitsWidth(widths, lines, width))
        return {};
    return lines;
}

QStringList CharacterLinesIn(const QString& text, PieceWidths& widths, qreal width)
{
    QStringList lines;
    for (const QString& p : Paragraphs(text))
        CharacterWrap(p, widths, width, lines);
    return FitsWidth(widths, lines, width) ? lines : QStringList();
}

// False means undecided, not too wide: the caller must then measure the line itself.
bool NumberPlainlyFits(const QFontMetricsF& fm, const QString& line, qreal width)
{
    qreal sum = 0;
    for (const QChar c : line) {
        if (!IsNumberCharacter(c))
            return false;
        sum += fm.horizontalAdvance(c);
    }
    return sum <= width;
}

bool FitsWidth(PieceWidths& widths, const QStringList& lines, qreal width)
{
    for (const QString& line : lines)
        if (!NumberPlainlyFits(widths.metrics(), line, width) && widths(TrimmedLine(line, false)) > width)
            return false;
    return true;
}

QRectF InkRectIn(const QStringList& lines, PieceWidths& widths, QSize room, Qt::Alignment align)
{
    QRectF ink;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QRectF glyphs = widths.ink(line);
        // A line without ink adds nothing to the rectangle but still counts in `i` and the line
        // total, so the others keep their places.
        if (!glyphs.isEmpty())
            ink |= glyphs.translated(LineOrigin(widths.metrics(), widths(line), i, lines.size(), room, align));
    }
    return ink;
}

QRectF InkRect(const QStringList& lines, const QFont& font, QSize room, Qt::Alignment align)
{
    ++measuredInks;
    const QFontMetricsF fm(font);
    // These widths last for this one call; a caller that measures repeatedly can keep its own and
    // use InkRectIn.
    PieceWidths widths(fm);
    return InkRectIn(lines, widths, room, align);
}

qint64 MeasuredInkCount() { return measuredInks; }

QList<QPointF> LineOrigins(const QStringList& lines, const QFont& font, QSize room, Qt::Alignment align)
{
    const QFontMetricsF fm(font);
    QList<QPointF> origins;
    // One origin for each line, empty ones included, so that the indices match those of `lines`.
    for (qsizetype i = 0; i < lines.size(); ++i)
        origins << LineOrigin(fm, fm.horizontalAdvance(lines[i]), i, lines.size(), room, align);
    return origins;
}

QStringList PhraseLines(const QString& text, const QFont& font, qreal width, Boundary weakest)
{
    const QFontMetricsF fm(font);
    PieceWidths widths(fm);
    return PhraseLinesIn(text, widths, width, weakest);
}

} // namespace sansu
