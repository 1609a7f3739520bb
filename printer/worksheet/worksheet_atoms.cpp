/*
 * Measures, breaks and draws lines made of text, answer boxes, fractions and parentheses, all
 * placed about a common horizontal axis. FlowLines breaks atoms into lines by width and hands each
 * to MeasureLine, which stores the sizes in the atoms; DrawLine then places them by those sizes.
 * Measuring and drawing repeat the same gaps and must be given the same look, or the parts no
 * longer meet.
 */
#include "printer/worksheet/worksheet_atoms.h"

#include <algorithm>

namespace sansu {
namespace {

// Both are 0 for a cell with neither box nor text, by which a fraction without a whole part is
// told.
struct Size {
    double width = 0;
    double height = 0;
};

Size Measure(const Cell& cell, const WorksheetInk& ink, const Look& look)
{
    if (cell.box) {
        // The box is wide enough for both what it shows and `room`, so its width need not change
        // with what is typed. With a least width of 30, contents 28 wide and padding 4, it becomes
        // 36.
        const double inside = std::max(ink.width(cell.text, cell.type), ink.width(cell.room, cell.type));
        return {std::max(look.boxWidth, inside + 2 * look.boxPadding), look.boxHeight};
    }
    if (cell.text.isEmpty())
        return {};
    return {ink.width(cell.text, cell.type), ink.ascent(cell.type) + ink.descent(cell.type)};
}

void Draw(const Cell& cell, const QRectF& at, WorksheetInk& ink, const Look& look)
{
    if (cell.box)
        ink.rect(at, look.weight);
    ink.centred(at, cell.text, cell.type, cell.colour);
}

// How far a fraction's part stands from its bar: a box a little further, so
// that its edge does not run into the bar.
double PartGap(const Cell& part, const Look& look) { return look.fractionGap + (part.box ? 2.5 : 0); }

// Fills in the atom's width and its reach above and below the axis.
void MeasureAtom(Atom& atom, const WorksheetInk& ink, const Look& look)
{
    if (atom.kind != Atom::Kind::Cells) {
        // A parenthesis has a fixed width and gets no height of its own here; DrawAtom takes that
        // from the line.
        atom.width = 7;
        return;
    }
    const Size whole = Measure(atom.whole, ink, look);
    atom.width = whole.width;
    atom.above = whole.height / 2;
    atom.below = whole.height / 2;
    if (!atom.fraction)
        return;
    const Size top = Measure(atom.numerator, ink, look);
    const Size bottom = Measure(atom.denominator, ink, look);
    // The bar reaches 3 past the wider part on each side. A whole part 10 wide with parts 8 and 14
    // wide gives a bar of 20 and an atom of 10 + 3 + 20 = 33.
    const double bar = std::max(top.width, bottom.width) + 6;
    atom.width += (whole.width > 0 ? 3 : 0) + bar;
    // The larger reach counts, as the whole part's box may stand higher than the fraction's part.
    atom.above = std::max(atom.above, top.height + PartGap(atom.numerator, look));
    atom.below = std::max(atom.below, bottom.height + PartGap(atom.denominator, look));
}

void DrawAtom(const Atom& atom, double x, double axis, const Line& line, WorksheetInk& ink, const Look& look)
{
    if (atom.kind != Atom::Kind::Cells) {
        ink.parenthesis(QRectF(x + 1, axis - line.above + 1, atom.width - 2, line.height() - 2),
                        atom.kind == Atom::Kind::Open, 1.2);
        return;
    }
    const Size whole = Measure(atom.whole, ink, look);
    if (whole.width > 0)
        Draw(atom.whole, QRectF(x, axis - whole.height / 2, whole.width, whole.height), ink, look);
    if (!atom.fraction)
        return;
    const double left = x + (whole.width > 0 ? whole.width + 3 : 0);
    // The bar's length is what MeasureAtom left after the whole part and its gap of 3: 33 - 13 =
    // 20 in the example there. The two must change together.
    const double bar = atom.width - (left - x);
    const Size top = Measure(atom.numerator, ink, look);
    const Size bottom = Measure(atom.denominator, ink, look);
    Draw(atom.numerator,
         QRectF(left + (bar - top.width) / 2, axis - PartGap(atom.numerator, look) - top.height, top.width, top.height),
         ink, look);
    ink.line({left, axis}, {left + bar, axis}, 1.0, atom.numerator.colour);
    Draw(atom.denominator,
         QRectF(left + (bar - bottom.width) / 2, axis + PartGap(atom.denominator, look), bottom.width, bottom.height),
         ink, look);
}

// Whether a line may not begin with c (closing marks, small kana, the long vowel mark).
bool ClosesBefore(QChar c)
{
    static const QString kClosing = QStringLiteral("、。，．・：；？！）」』】〕ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)%％");
    return kClosing.contains(c);
}

// The point and the slash count as Latin, so that "3.5" and "km/h" are not torn apart.
bool Latin(QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'.' || c == u'/'); }

// The letters of words as the units a line may break between: a run of
// Latin letters and digits stays whole, a closing mark stays with what it closes.
std::vector<QString> Units(const QString& words)
{
    std::vector<QString> units;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words[i];
        // "りんご12こ、" becomes り, ん, ご, 12 and こ、. A closing mark at the very start has nothing to
        // join and begins a unit itself.
        const bool keep = !units.empty()
            && (ClosesBefore(c) || (Latin(c) && !units.back().isEmpty() && Latin(units.back().back())));
        if (keep)
            units.back() += c;
        else
            units.emplace_back(c);
    }
    return units;
}

// Whether two atoms can be merged into one text: plain cells without box or fraction, in the same
// type and colour.
bool SameLook(const Atom& a, const Atom& b)
{
    return a.kind == Atom::Kind::Cells && b.kind == Atom::Kind::Cells && !a.fraction && !b.fraction && !a.whole.box
        && !b.whole.box && a.whole.type.face == b.whole.type.face && a.whole.type.points == b.whole.type.points
        && a.whole.type.bold == b.whole.type.bold && a.whole.colour == b.whole.colour;
}

} // namespace

QString Tidied(const QString& words)
{
    QString out;
    bool blank = false;
    for (const QChar c : words) {
        if (c == u' ' || c == QChar(0x3000) || c == u'\t' || c == u'\n' || c == u'\r') {
            // A blank is only remembered here and written before the next letter, so runs shrink
            // to one and blanks at either end vanish: "  a \n b " gives "a b".
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

Atom TextAtom(const QString& text, const Type& type, InkColour colour)
{
    return {.whole = {.text = text, .type = type, .colour = colour}};
}

Atom BoxAtom(const QString& shown, const QString& room, const Type& type)
{
    return {.whole = {.box = true, .text = shown, .room = room, .type = type}};
}

Line MeasureLine(std::vector<Atom> atoms, const WorksheetInk& ink, const Look& look)
{
    Line line;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        MeasureAtom(atoms[i], ink, look);
        // Neither the first atom nor a joined one has a gap before it; DrawLine steps by the same
        // rule.
        line.width += atoms[i].width + (i > 0 && !atoms[i].joined ? look.gap + atoms[i].space : 0);
        line.above = std::max(line.above, atoms[i].above);
        line.below = std::max(line.below, atoms[i].below);
    }
    // A parenthesis reaches past what it encloses.
    if (std::any_of(atoms.begin(), atoms.end(), [](const Atom& a) { return a.kind != Atom::Kind::Cells; })) {
        line.above += 2;
        line.below += 2;
    }
    line.atoms = std::move(atoms);
    return line;
}

std::vector<Line> FlowLines(const std::vector<Atom>& atoms, double width, const WorksheetInk& ink, const Look& look)
{
    // Words become their units, each an atom joined to the one before.
    std::vector<Atom> units;
    for (const Atom& a : atoms) {
        if (!a.breakable) {
            units.push_back(a);
            continue;
        }
        bool first = true;
        for (const QString& u : Units(a.whole.text)) {
            Atom unit = a;
            unit.whole.text = u;
            // The first unit keeps the words' own gap to what stands before them; the others
            // follow on without one.
            unit.joined = first ? a.joined : true;
            unit.breakable = false;
            units.push_back(unit);
            first = false;
        }
    }
    std::vector<Line> lines;
    std::vector<Atom> current;
    double used = 0;
    for (Atom unit : units) {
        MeasureAtom(unit, ink, look);
        // With a width of 100, 90 used and a gap of 4, a unit 8 wide goes to the next line (102),
        // but a joined one stays (98). A unit wider than the whole line still gets a line, since
        // an empty one is not broken.
        if (!current.empty() && used + (unit.joined ? 0 : look.gap) + unit.width > width) {
            lines.push_back(MeasureLine(std::move(current), ink, look));
            // The atoms were moved away, so the vector is cleared to be surely empty for the next
            // line.
            current.clear();
            used = 0;
        }
        if (current.empty() && unit.whole.text == QStringLiteral(" ") && !unit.whole.box)
            continue; // a line never begins with a blank
        const double gap = current.empty() || unit.joined ? 0 : look.gap;
        used += gap + unit.width;
        // Letters of one look run on as one text.
        if (!current.empty() && unit.joined && SameLook(current.back(), unit)) {
            // The merged atom's stored width is now too small; MeasureLine measures it again when
            // the line is finished.
            current.back().whole.text += unit.whole.text;
            continue;
        }
        // What opens a line has no gap before it, even where its words had one.
        if (current.empty())
            unit.joined = true;
        current.push_back(unit);
    }
    if (!current.empty())
        lines.push_back(MeasureLine(std::move(current), ink, look));
    return lines;
}

// `x` is the line's left edge and `axis` the height at which the fraction bars lie; the line must
// come from MeasureLine, as the atoms' widths are read and not measured here.
void DrawLine(const Line& line, double x, double axis, WorksheetInk& ink, const Look& look)
{
    for (std::size_t i = 0; i < line.atoms.size(); ++i) {
        if (i > 0 && !line.atoms[i].joined)
            x += look.gap + line.atoms[i].space;
        DrawAtom(line.atoms[i], x, axis, line, ink, look);
        x += line.atoms[i].width;
    }
}

} // namespace sansu
