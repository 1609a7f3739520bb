#include "elevator/multiply_divide_elevator_form.h"

#include <QLabel>

namespace sansu {
namespace {

using Model = MultiplyDivideElevatorModel;

constexpr int kNumbers = 17; // Label1(0..16)

// Label1 indexes of the ladder: the dividend, the divisor of row 0, and m at the foot.
constexpr int kDividend = 7;
constexpr int kFirstDivisor = 8;
constexpr int kFoot = 16;

const ElevatorDecoration kDecoration{
    .title = QStringLiteral("エレベーターかけ算、わり算"),
    .titleX = 120,
    .instructionX = 120, .instructionW = 3720, .pictureX = 4080, .shapeX = 5520};

// n at the top, then n times 2, 3, ... 7.
const ElevatorColumnLayout kProducts{
    .signX = 480, .numberX = 840, .lineLeft = 480, .lineRight = 2160, .boxX = 720, .boxW = 1335, .resultX = 2160,
    .points = 14.25, .sign = QStringLiteral("×"), .spoken = QStringLiteral("かけざん")};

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

const QString kLadder = QStringLiteral("わりざん");

std::vector<ControlDef> ladderControls(std::vector<SpokenProblem>& problems)
{
    const Style number = ElevatorNumberStyle(14.25);
    const Style bracket{.font = {Face::Gothic, 18, true}, .align = Qt::AlignLeft | Qt::AlignVCenter};
    std::vector<ControlDef> defs;
    for (int r = 0; r < kLadderRows; ++r) {
        const int y = kRowY + kRowStep * r;
        defs.push_back({ArrayName("Label1", kFirstDivisor + r), Kind::Label, kDivisorX, y, 375, 375, {}, number});
        defs.push_back({ArrayName("Label8", r), Kind::Label, kBracketX, y, kNumberX - kBracketX, 375,
                        QStringLiteral("）"), bracket});
        const int k = Model::kProducts - 1 + r; // the quotient box of this row, from row 1 on
        if (r == 0)
            defs.push_back({ArrayName("Label1", kDividend), Kind::Label, kNumberX, y, kNumberW, 375, {}, number});
        else
            defs.push_back({ArrayName("Text1", k), Kind::Answer, kNumberX, y, kNumberW, 345, {}, number});
        defs.push_back(ElevatorRule(k + 1, kBracketX, kLineRight, y + 360));
        if (r > 0) {
            defs.push_back({ArrayName("Label9", k), Kind::Label, kResultX, kResultY[r - 1], 975, 255, {},
                            ElevatorResultStyle()});
            // The number of the row above divided by that row's divisor.
            const Said above = r == 1 ? Said::shown(ArrayName("Label1", kDividend))
                                      : Said::word(QStringLiteral("うえの こたえ"));
            problems.push_back({ElevatorStepTitle(kLadder, r - 1),
                                {{ArrayName("Text1", k), {}, ArrayName("Label9", k)}},
                                {above, Said::word(QStringLiteral("わる")),
                                 Said::shown(ArrayName("Label1", kFirstDivisor + r - 1))}});
        }
    }
    defs.push_back({ArrayName("Label1", kFoot), Kind::Label, 4680, kRowY + kRowStep * kLadderRows, 735, 375, {},
                    number});
    return defs;
}

} // namespace

MultiplyDivideElevatorForm::MultiplyDivideElevatorForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : ElevatorForm(entry, kDecoration, kNumbers, Model::kResults, context, parent)
{
    addControls(ElevatorColumnControls(kProducts));
    std::vector<SpokenProblem> ladder;
    addControls(ladderControls(ladder));
    addProblems(ElevatorColumnProblems(kProducts));
    addProblems(ladder);
}

void MultiplyDivideElevatorForm::startDrill(int level)
{
    // The score box keeps the previous score until the next Grade.
    clearColumns();
    // Decimals are exact here, so levels 2 and 3 need no apology for them.
    label(QStringLiteral("Label3"))
        ->setText(level == 1 ? QStringLiteral("上から下に かけ算、 わり算をしてください！　")
                             : QStringLiteral("上から下に　小数の　かけ算、わり算を　してください！　"));

    model_.start(level, random());
    showNumber(kProducts.topNumber, model_.n());
    for (int s = 0; s < Model::kProducts; ++s)
        showNumber(kProducts.firstNumber + s, Exact(Model::multiplier(s)));
    showNumber(kFoot, model_.m());
    for (int r = 0; r < Model::kDivisors; ++r)
        showNumber(kFirstDivisor + r, Exact(Model::divisor(r)));
    showNumber(kDividend, model_.dividend());
}

void MultiplyDivideElevatorForm::gradeDrill()
{
    if (const auto graded = model_.grade(readAnswers<Model::Answers>()))
        showGrading(*graded);
}

} // namespace sansu
