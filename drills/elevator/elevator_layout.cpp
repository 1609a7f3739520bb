/*
 * Turns the layout numbers of an elevator column into control definitions, and into the places
 * that link each problem of a sheet to those controls. Both functions work out control names from
 * the same index fields through the small naming helpers, so a change to the numbering in one must
 * be made in the other. The decoration above the columns is built here as well.
 */
#include "elevator/elevator_layout.h"

#include "elevator/elevator_sheet.h"

namespace sansu {
namespace {

constexpr int kLineThickness = 30;

} // namespace

QString ElevatorNumber(int i) { return ArrayName("Label1", i); }
QString ElevatorSign(int i) { return ArrayName("Label2", i); }
QString ElevatorBox(int k) { return ArrayName("Text1", k); }
QString ElevatorResult(int k) { return ArrayName("Label9", k); }

Style ElevatorNumberStyle(double points)
{
    return {.font = {Face::Gothic, points, true}, .bg = rgb::white, .align = Qt::AlignRight | Qt::AlignVCenter};
}

Style ElevatorResultStyle()
{
    return {.font = {Face::Gothic, 9, true}, .fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter};
}

ControlDef ElevatorRule(int index, int left, int right, int y)
{
    // The bar is moved up by half its thickness to centre it on y: for y = 2640 it covers 2625 to
    // 2655.
    return {ArrayName("Line2", index), Kind::Line, left, y - kLineThickness / 2, right - left, kLineThickness, {},
            {.fg = rgb::black}};
}

std::vector<ControlDef> ElevatorColumnControls(const ElevatorColumnLayout& c)
{
    const Style number = ElevatorNumberStyle(c.points);
    const Style sign{.font = {Face::Gothic, c.signPoints, true}, .align = Qt::AlignCenter};
    const Style result = ElevatorResultStyle();

    std::vector<ControlDef> defs;
    defs.push_back({ElevatorNumber(c.topNumber), Kind::Label, c.numberX, c.topY, c.numberW, 375, {}, number});
    for (int s = 0; s < c.steps; ++s) {
        // With the default layout, step 2 is moved down by 1440, which puts its sign at 3720 and
        // its box at 4080.
        const int dy = c.rowStep * s;
        const int k = c.firstBox + s;
        // Signs may be numbered upwards: firstSign 11 with signStep -1 gives 11, 10, ... 6 from
        // top to bottom.
        defs.push_back({ElevatorSign(c.firstSign + c.signStep * s), Kind::Label, c.signX, c.stepY + dy, 255,
                        255, c.sign, sign});
        defs.push_back({ElevatorNumber(c.firstNumber + s), Kind::Label, c.numberX, c.stepY + dy, c.numberW, 375,
                        {}, number});
        // The default box ends at 2640 + 345 = 2985, just above the next step's number at 3000, so
        // a taller box or a smaller rowStep would make them overlap.
        defs.push_back({ElevatorBox(k), Kind::Answer, c.boxX, c.lineY + dy, c.boxW, 345, {}, number});
        // The box starts on the line; the line is made after it so that it is
        // drawn across the box's top edge as one rule from sign to result.
        defs.push_back(ElevatorRule(k, c.lineLeft, c.lineRight, c.lineY + dy));
        defs.push_back({ElevatorResult(k), Kind::Label, c.resultX, c.resultY + dy, 975, 255, {}, result});
    }
    return defs;
}

std::vector<ProblemPlace> ElevatorColumnPlaces(const ElevatorColumnLayout& c)
{
    std::vector<ProblemPlace> places;
    for (int s = 0; s < c.steps; ++s) {
        const int k = c.firstBox + s;
        // The first piece keeps its position with an empty name below the first step, so that sign
        // and number still line up with the second and third pieces of ElevatorStepPieces.
        places.push_back({.pieces = {{s == 0 ? ElevatorNumber(c.topNumber) : QString()},
                                     {ElevatorSign(c.firstSign + c.signStep * s)},
                                     {ElevatorNumber(c.firstNumber + s)}},
                          .answers = {{ElevatorBox(k), ElevatorResult(k)}}});
    }
    return places;
}

std::vector<ControlDef> ElevatorDecorationControls(const ElevatorDecoration& d)
{
    // The instruction is passed twice, as shown text and with its ruby marks for the reading.
    // ElevatorForm looks this label up by the name Label3 to replace both.
    return {
        {"Label6(5)", Kind::Label, d.titleX, 120, 3135, 375, d.title,
         {.font = {Face::Mincho, 12, true}, .align = Qt::AlignLeft | Qt::AlignVCenter}, {}, d.spokenTitle},
        {"Label3", Kind::Label, d.instructionX, 720, d.instructionW, 720,
         QString::fromStdU16String(ShownText(kElevatorInstruction)),
         {.font = {Face::Mincho, 12, true}, .bg = rgb::white, .align = Qt::AlignCenter, .border = true}, {},
         QString::fromUtf16(kElevatorInstruction.data(), static_cast<qsizetype>(kElevatorInstruction.size()))},
        {"Image2", Kind::Picture, d.pictureX, 720, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Shape1", Kind::Shape, d.shapeX, 1200, 1575, 495, {}, {.fg = rgb::red}},
    };
}

} // namespace sansu
