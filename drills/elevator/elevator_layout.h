#pragma once

#include "frame/control_def.h"
#include "frame/sheet_places.h"

#include <QString>
#include <vector>

namespace sansu {

// Where one elevator column stands and which control array elements it uses.
// A column is a top number and six steps; each step is a sign, the number
// written beside it, a rule line, the pupil's box under the line and the red
// expected result beside the box. Positions are twips; rows step down by
// `rowStep`.
struct ElevatorColumnLayout {
    int signX = 0;
    int numberX = 0;
    int numberW = 1215;
    int lineLeft = 0;
    int lineRight = 0;
    int boxX = 0;
    int boxW = 1455;
    int resultX = 0;

    int topY = 1920;    // the top number
    int stepY = 2280;   // sign and number of the first step
    int lineY = 2640;   // rule line and box of the first step
    int resultY = 2760; // expected result of the first step
    int rowStep = 720;
    double points = 11.25;     // number labels and boxes
    double signPoints = 11.25; // the signs, in their 255 x 255 boxes
    QString sign{};            // the sign every step shows from the start, if any

    int topNumber = 0;   // Label1 index of the top number
    int firstNumber = 1; // Label1 index of the first step's number; then one per step
    int firstSign = 0;   // Label2 index of the first step's sign
    int signStep = 1;    // +1 or -1: how the Label2 index moves down the column
    int firstBox = 0;    // Text1, Label9 and Line2 index of the first step
    int steps = 6;
};

// The elevators' controls by role: number labels Label1, sign labels
// Label2, answer boxes Text1 and red results Label9, each by its index.
QString ElevatorNumber(int i);
QString ElevatorSign(int i);
QString ElevatorBox(int k);
QString ElevatorResult(int k);

// The controls of one column, answer boxes from top to bottom, so that the
// tab (and Enter) order runs down the column.
std::vector<ControlDef> ElevatorColumnControls(const ElevatorColumnLayout& column);
// Where the column's steps stand, top to bottom, piece by piece as the
// models give them: the number above (the top number on the first step; the
// answer of the step above, said only, below it), the sign and the number,
// then the box and its red result.
std::vector<ProblemPlace> ElevatorColumnPlaces(const ElevatorColumnLayout& column);

// The look of the elevators' numbers (labels and boxes alike: white,
// right-aligned, bold Gothic of the given size) and of their red results.
Style ElevatorNumberStyle(double points);
Style ElevatorResultStyle();
// The rule line Line2(index) from x `left` to `right`, centred on y `y`.
ControlDef ElevatorRule(int index, int left, int right, int y);

// The pieces above the columns that both elevator windows have: the title,
// the bordered instruction (as the sheet heads its first column before a
// Start), the picture and the red frame around the time box.
struct ElevatorDecoration {
    QString title;
    QString spokenTitle; // the title with its reading in ruby marks
    int titleX = 240;
    int instructionX = 0;
    int instructionW = 0;
    int pictureX = 0;
    int shapeX = 0;
};

std::vector<ControlDef> ElevatorDecorationControls(const ElevatorDecoration& decoration);

} // namespace sansu
