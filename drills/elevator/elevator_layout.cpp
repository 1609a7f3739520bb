/*
 * Turns column and decoration settings into plain lists of control definitions and spoken
 * problems; no widget is created here. A form passes one ElevatorColumnLayout to both
 * ElevatorColumnControls and ElevatorColumnProblems, which derive the control names from the same
 * index formulas. A change of numbering in one therefore has to be made in the other, or a spoken
 * problem would point at the wrong control. The order of the controls matters too, because the
 * answer boxes are tabbed through in it.
 */
#include "elevator/elevator_layout.h"

namespace sansu {
namespace {

constexpr int kLineThickness = 30;

} // namespace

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
    // The line is described by its bounding box, so the top moves up by half the thickness to keep
    // `y` in the middle: y 2640 gives a box from 2625 to 2655.
    return {ArrayName("Line2", index), Kind::Line, left, y - kLineThickness / 2, right - left, kLineThickness, {},
            {.fg = rgb::black}};
}

std::vector<ControlDef> ElevatorColumnControls(const ElevatorColumnLayout& c)
{
    const Style number = ElevatorNumberStyle(c.points);
    const Style sign{.font = {Face::Gothic, c.signPoints, true}, .align = Qt::AlignCenter};
    const Style result = ElevatorResultStyle();

    std::vector<ControlDef> defs;
    defs.push_back({ArrayName("Label1", c.topNumber), Kind::Label, c.numberX, c.topY, c.numberW, 375, {}, number});
    for (int s = 0; s < c.steps; ++s) {
        // With the default rows the first box runs from 2640 to 2985 and the next step's number
        // starts at 3000, so a smaller rowStep or a taller box would make them overlap.
        const int dy = c.rowStep * s;
        const int k = c.firstBox + s;
        // With signStep -1 and firstSign 5, six steps use Label2(5) down to Label2(0), while the
        // number and box indexes still count upwards.
        defs.push_back({ArrayName("Label2", c.firstSign + c.signStep * s), Kind::Label, c.signX, c.stepY + dy, 255,
                        255, c.sign, sign});
        defs.push_back({ArrayName("Label1", c.firstNumber + s), Kind::Label, c.numberX, c.stepY + dy, c.numberW, 375,
                        {}, number});
        defs.push_back({ArrayName("Text1", k), Kind::Answer, c.boxX, c.lineY + dy, c.boxW, 345, {}, number});
        // The box starts on the line; the line is made after it so that it is
        // drawn across the box's top edge as one rule from sign to result.
        defs.push_back(ElevatorRule(k, c.lineLeft, c.lineRight, c.lineY + dy));
        defs.push_back({ArrayName("Label9", k), Kind::Label, c.resultX, c.resultY + dy, 975, 255, {}, result});
    }
    return defs;
}

QString ElevatorStepTitle(const QString& column, int step)
{
    return column + QLatin1Char(' ') + QString::number(step + 1) + QStringLiteral("だんめ");
}

std::vector<SpokenProblem> ElevatorColumnProblems(const ElevatorColumnLayout& c)
{
    std::vector<SpokenProblem> problems;
    for (int s = 0; s < c.steps; ++s) {
        const int k = c.firstBox + s;
        // From the second step on the number above is the pupil's own answer, so a fixed phrase
        // stands in for a label.
        const Said above = s == 0 ? Said::shown(ArrayName("Label1", c.topNumber))
                                  : Said::word(QStringLiteral("うえの こたえ"));
        problems.push_back({ElevatorStepTitle(c.spoken, s),
                            {{ArrayName("Text1", k), {}, ArrayName("Label9", k)}},
                            {above, Said::shown(ArrayName("Label2", c.firstSign + c.signStep * s)),
                             Said::shown(ArrayName("Label1", c.firstNumber + s))}});
    }
    return problems;
}

std::vector<ControlDef> ElevatorDecorationControls(const ElevatorDecoration& d)
{
    return {
        {"Label6(5)", Kind::Label, d.titleX, 120, 3135, 375, d.title,
         {.font = {Face::Mincho, 12, true}, .align = Qt::AlignLeft | Qt::AlignVCenter}},
        {"Label3", Kind::Label, d.instructionX, 720, d.instructionW, 720, kElevatorInstruction,
         {.font = {Face::Mincho, 12, true}, .bg = rgb::white, .align = Qt::AlignCenter, .border = true}},
        {"Image2", Kind::Picture, d.pictureX, 720, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Shape1", Kind::Shape, d.shapeX, 1200, 1575, 495, {}, {.fg = rgb::red}},
    };
}

} // namespace sansu
