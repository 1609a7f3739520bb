/*
 * Sets problems out in rows and columns down an area and draws them if the ink draws. LayOutRows
 * carries one height, y, through headings, picture and rows. For each section it has LayOutProblem
 * measure every posed problem, with fewer columns if a formula breaks, and then hands the finished
 * blocks to DrawProblem. Measuring and drawing take the same walk, so the height returned for a
 * look holds when the page is drawn with it.
 */
#include "printer/worksheet/worksheet_rows.h"

#include "printer/worksheet/worksheet_body.h"

#include <algorithm>

namespace sansu {
namespace {

// The gap goes before each line but the first: two lines of 20 with a gap of 6 take 46, and no
// lines take 0.
double LinesHeight(const std::vector<Line>& lines, const Look& look)
{
    double h = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        h += lines[i].height() + (i > 0 ? look.lineGap : 0);
    return h;
}

// The problems of each section in order; a sheet without sections is one
// section of all its problems.
std::vector<Section> SectionsOf(const Sheet& sheet)
{
    if (!sheet.sections.empty())
        return sheet.sections;
    return {{.problems = static_cast<int>(sheet.problems.size())}};
}

} // namespace

// Tries a formula on one line first and falls back to flowed lines with the answer at the right.
// `lines` and `places` grow together and must stay the same length, as DrawProblem reads them by
// one index.
ProblemBlock LayOutProblem(const Problem& problem, const QString& label, const QString& room, Filling filling,
                           const WorksheetHints& hints, const Look& look, const WorksheetInk& ink, double width)
{
    ProblemAtoms atoms = AtomsOf(problem, filling, hints, look, room);
    std::vector<Atom> first;
    if (!label.isEmpty()) {
        Type type = look.index;
        type.bold = hints.titled; // a box's place stands out above its question
        first.push_back(TextAtom(label, type));
    }
    first.insert(first.end(), atoms.given.begin(), atoms.given.end());
    ProblemBlock block;
    if (!atoms.sentence) {
        std::vector<Atom> all = first;
        all.insert(all.end(), atoms.answers.begin(), atoms.answers.end());
        Line line = MeasureLine(all, ink, look);
        // With nothing given there is nothing to break away from the boxes, so such a line is kept
        // even when it is wider than its room.
        if (line.width <= width || atoms.given.empty()) {
            block.width = line.width;
            block.height = line.height();
            block.lines.push_back(std::move(line));
            block.places.push_back(ProblemBlock::Place::Left);
            return block;
        }
    }
    // A sentence, and a formula too wide for its room: its lines, then its
    // answer at the right, on the last line where there is room.
    block.broken = !atoms.sentence;
    block.lines = FlowLines(first, width, ink, look);
    block.places.assign(block.lines.size(), ProblemBlock::Place::Left);
    if (!atoms.answers.empty()) {
        std::vector<Atom> answer;
        if (atoms.sentence)
            answer.push_back(TextAtom(QStringLiteral("こたえ"), look.words));
        answer.insert(answer.end(), atoms.answers.begin(), atoms.answers.end());
        Line line = MeasureLine(std::move(answer), ink, look);
        // Three gaps keep the answer apart from the words. With a gap of 5 and a width of 200, a
        // last line of 120 and an answer of 60 need 195 and share the line; an answer of 70 needs
        // 205 and goes below.
        if (!block.lines.empty() && block.lines.back().width + 3 * look.gap + line.width <= width) {
            // Beside the last line: the two share its axis.
            Line& last = block.lines.back();
            // The shared line grows to the taller of the two above and below the axis, so a
            // fraction in the answer does not run into its neighbours. This comes before the
            // push_back, which may move the lines and leave `last` dangling.
            last.above = std::max(last.above, line.above);
            last.below = std::max(last.below, line.below);
            block.lines.push_back(std::move(line));
            block.places.push_back(ProblemBlock::Place::BesideLast);
        } else {
            block.lines.push_back(std::move(line));
            block.places.push_back(ProblemBlock::Place::Right);
        }
    }
    // A line placed at the right reaches the right edge, so the block then takes the whole width.
    for (std::size_t i = 0; i < block.lines.size(); ++i)
        block.width = std::max(block.width,
                               block.places[i] == ProblemBlock::Place::Left ? block.lines[i].width : width);
    double h = 0;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        // Its height is already in the line before it, which was grown to hold both.
        if (block.places[i] == ProblemBlock::Place::BesideLast)
            continue;
        h += block.lines[i].height() + (h > 0 ? look.lineGap : 0);
    }
    block.height = h;
    return block;
}

// `width` must be the one the block was laid out with, or lines at the right land elsewhere and
// may cover the words beside them. The steps down the page match the height LayOutProblem added
// up, so a change to one needs the other.
void DrawProblem(const ProblemBlock& block, QPointF at, double width, WorksheetInk& ink, const Look& look)
{
    double y = at.y();
    // Kept from one line to the next for an answer beside the last line; such a line is never the
    // first, so the axis is set by then.
    double axis = 0;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const Line& line = block.lines[i];
        if (block.places[i] == ProblemBlock::Place::BesideLast) {
            // On the axis of the line before it.
            DrawLine(line, at.x() + width - line.width, axis, ink, look);
            continue;
        }
        if (i > 0)
            y += look.lineGap;
        axis = y + line.above;
        DrawLine(line, block.places[i] == ProblemBlock::Place::Right ? at.x() + width - line.width : at.x(), axis,
                 ink, look);
        y += line.height();
    }
}

double DrawWords(const QString& words, const Type& type, QPointF top, double width, WorksheetInk& ink,
                 const Look& look)
{
    // The words are one breakable atom, so FlowLines alone decides where the lines end.
    Atom atom = TextAtom(Tidied(words), type);
    atom.breakable = true;
    const std::vector<Line> lines = FlowLines({atom}, width, ink, look);
    double y = top.y();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            y += look.lineGap;
        DrawLine(lines[i], top.x(), y + lines[i].above, ink, look);
        y += lines[i].height();
    }
    return LinesHeight(lines, look);
}

double LayOutRows(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area)
{
    const Sheet& sheet = input.sheet;
    const WorksheetHints& hints = input.hints;
    double y = area.top();
    std::size_t next = 0;
    // How many labels come before the next problem: with a first label of 4 this is 3, and the
    // first problem becomes "(4)".
    int index = input.firstLabel - 1;
    bool firstThing = true;
    // Starts as done when there is no picture, so the calls below then add neither height nor gap.
    bool pictured = !input.picture;
    const auto picture = [&] {
        if (pictured)
            return;
        pictured = true;
        y += DrawPicture(input.picture, ink, QRectF(area.left(), y, area.width(), area.bottom() - y)) + look.sectionGap;
    };
    for (const Section& section : SectionsOf(sheet)) {
        // A heading stands over its problems: a section with none posed here has none.
        bool anyPosed = section.problems == 0;
        // Looks ahead without moving `next`, which the collecting loop below still needs. The
        // second bound holds when a section counts more problems than the sheet has.
        for (std::size_t k = next; k < next + static_cast<std::size_t>(section.problems) && k < sheet.problems.size(); ++k)
            anyPosed = anyPosed || sheet.problems[k].posed;
        if (!section.heading.empty() && anyPosed) {
            y += firstThing ? 0 : look.sectionGap;
            y += DrawWords(QString::fromStdU16String(section.heading), look.heading, {area.left(), y},
                           area.width(), ink, look)
                + look.lineGap;
            firstThing = false;
        }
        picture();
        std::vector<const Problem*> posed;
        // `next` moves past problems that are not posed as well, so the following section starts
        // at its own first problem.
        for (int k = 0; k < section.problems && next < sheet.problems.size(); ++k, ++next)
            if (sheet.problems[next].posed)
                posed.push_back(&sheet.problems[next]);
        if (posed.empty())
            continue;
        const QString room = WidestAnswer(posed);
        // As many columns as the window has, fewer where a problem would not fit.
        int columns = hints.titled ? 1 : std::max(1, section.columns);
        std::vector<ProblemBlock> blocks;
        // Lays the section out again with one column fewer until no formula breaks. At a width of
        // 480 and a gap of 5, three columns give each problem 150, two give 230. One column is the
        // end of it, and a broken formula is then taken as it is.
        for (;; --columns) {
            const double cell = area.width() / columns;
            // Blocks measured for the narrower cells are of no use in wider ones.
            blocks.clear();
            bool fits = true;
            for (std::size_t i = 0; i < posed.size(); ++i) {
                const QString label = hints.titled ? QString::fromStdU16String(posed[i]->title)
                                                   : QStringLiteral("(%1)").arg(index + static_cast<int>(i) + 1);
                blocks.push_back(
                    LayOutProblem(*posed[i], label, room, input.filling, hints, look, ink, cell - 2 * look.gap));
                fits = fits && !blocks.back().broken;
            }
            if (fits || columns == 1)
                break;
        }
        // Moved on only after the columns are settled, so each try gives the same labels. Only
        // posed problems count, so the numbers run on through the sections without holes.
        index += static_cast<int>(posed.size());
        const double cell = area.width() / columns;
        // Rows are rounded up: 7 blocks in 3 columns give rows starting at 0, 3 and 6, the last
        // with one block.
        for (std::size_t row = 0; row * static_cast<std::size_t>(columns) < blocks.size(); ++row) {
            if (!firstThing)
                y += look.rowGap;
            firstThing = false;
            double height = 0;
            for (int c = 0; c < columns; ++c) {
                const std::size_t i = row * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
                // The last row may be short. The tallest block sets the height of the row, and all
                // its blocks start at the same top.
                if (i < blocks.size())
                    height = std::max(height, blocks[i].height);
            }
            for (int c = 0; c < columns; ++c) {
                const std::size_t i = row * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
                // Only the drawing depends on the ink; y moves on below either way, so a measuring
                // pass gets the same height.
                if (i < blocks.size() && ink.drawing())
                    DrawProblem(blocks[i], {area.left() + c * cell, y}, cell - 2 * look.gap, ink, look);
            }
            y += height;
        }
    }
    picture();
    return y - area.top();
}

} // namespace sansu
