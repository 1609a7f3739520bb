#include "elevator/multiply_divide_elevator_form.h"

#include <utility>

namespace sansu {
namespace {

using Model = MultiplyDivideElevatorModel;

// Label1 indexes of the ladder: the dividend, the divisor of row 0, and m at the foot.
constexpr int kDividend = 7;
constexpr int kFirstDivisor = 8;
constexpr int kFoot = 16;

const ElevatorDecoration kDecoration{
    .title = QStringLiteral("エレベーターかけ算、わり算"),
    .spokenTitle = QStringLiteral("エレベーターかけ算《ざん》、わり算《ざん》"),
    .titleX = 120,
    .instructionX = 120, .instructionW = 3720, .pictureX = 4080, .shapeX = 5520};

// n at the top, then n times 2, 3, ... 7.
const ElevatorColumnLayout kProducts{
    .signX = 480, .numberX = 840, .lineLeft = 480, .lineRight = 2160, .boxX = 720, .boxW = 1335, .resultX = 2160,
    .points = 14.25, .sign = QStringLiteral("×")};

// The division ladder. Row r (0..7) holds its divisor, a bracket and the
// number being divided: the dividend in row 0, the pupil's quotient Text1(5+r)
// in the rows below. A rule line runs under every row; m stands under the
// last. Line2(k) is the line above box k, Line2(13) the one above m.
constexpr int kLadderRows = Model::kDivisors;
constexpr int kRowY = 2280;
constexpr int kRowStep = 480;
constexpr int kDivisorX = 3360;
constexpr int kBracketX = 3720;
constexpr int kNumberX = 3960;
constexpr int kNumberW = 1455;
constexpr int kLineRight = 5520;
constexpr int kResultX = 5640;
// The red quotients beside Text1(6..12).
constexpr int kResultY[Model::kQuotients] = {2760, 3240, 3720, 4320, 4680, 5160, 5760};

// The ladder's controls, and where its steps stand, piece by piece as the
// model gives them: the number above (the dividend on the first step; the
// answer of the step above, said only, below it), "わる" (said only) and the
// divisor of the row above the box; the last step goes on under its box to
// the last divisor and m at the foot.
std::vector<ControlDef> ladderControls(std::vector<ProblemPlace>& places)
{
    const Style number = ElevatorNumberStyle(14.25);
    const Style bracket{.font = {Face::Gothic, 18, true}, .align = Qt::AlignLeft | Qt::AlignVCenter};
    std::vector<ControlDef> defs;
    for (int r = 0; r < kLadderRows; ++r) {
        const int y = kRowY + kRowStep * r;
        defs.push_back({ElevatorNumber(kFirstDivisor + r), Kind::Label, kDivisorX, y, 375, 375, {}, number});
        defs.push_back({ArrayName("Label8", r), Kind::Label, kBracketX, y, kNumberX - kBracketX, 375,
                        QStringLiteral("）"), bracket});
        const int k = Model::kProducts - 1 + r; // the quotient box of this row, from row 1 on
        if (r == 0)
            defs.push_back({ElevatorNumber(kDividend), Kind::Label, kNumberX, y, kNumberW, 375, {}, number});
        else
            defs.push_back({ElevatorBox(k), Kind::Answer, kNumberX, y, kNumberW, 345, {}, number});
        defs.push_back(ElevatorRule(k + 1, kBracketX, kLineRight, y + 360));
        if (r > 0) {
            defs.push_back({ElevatorResult(k), Kind::Label, kResultX, kResultY[r - 1], 975, 255, {},
                            ElevatorResultStyle()});
            places.push_back({.pieces = {{r == 1 ? ElevatorNumber(kDividend) : QString()},
                                         {},
                                         {ElevatorNumber(kFirstDivisor + r - 1)}},
                              .answers = {{ElevatorBox(k), ElevatorResult(k)}}});
        }
    }
    places.back().pieces.insert(places.back().pieces.end(),
                                {{}, {ElevatorNumber(kFirstDivisor + kLadderRows - 1)}, {ElevatorNumber(kFoot)}});
    defs.push_back({ElevatorNumber(kFoot), Kind::Label, 4680, kRowY + kRowStep * kLadderRows, 735, 375, {},
                    number});
    return defs;
}

} // namespace

MultiplyDivideElevatorForm::MultiplyDivideElevatorForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : ElevatorForm(entry, kDecoration, context, parent)
{
    addControls(ElevatorColumnControls(kProducts));
    std::vector<ProblemPlace> ladder;
    addControls(ladderControls(ladder));
    std::vector<ProblemPlace> places = ElevatorColumnPlaces(kProducts);
    for (ProblemPlace& place : ladder)
        places.push_back(std::move(place));
    useModel(model_, std::move(places));
}

} // namespace sansu
