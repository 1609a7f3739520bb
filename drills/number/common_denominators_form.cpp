#include "number/common_denominators_form.h"

#include "fraction/fraction_layout.h"
#include "frame/control_factory.h"
#include "number/fraction_cells.h"
#include "number/tall_parenthesis.h"

#include <utility>
#include <vector>

namespace sansu {
namespace {

using Model = CommonDenominatorsModel;

// Row j: numerator cells at 1560 + 1200 j, bars 360 and denominator cells
// 480 below them. Answer boxes are taller than the number cells and stand
// centred on them.
constexpr int kFirstRowTop = 1560;
constexpr int kRowPitch = 1200;
constexpr int kDenominatorDrop = 480;
constexpr int kBarDrop = 360;
constexpr int kCellHeight = 255;
constexpr int kBoxHeight = 345;
constexpr int kBoxRaise = (kBoxHeight - kCellHeight) / 2;

// Columns (x, twips), left to right.
constexpr int kParenX[4] = {1320, 2880, 3600, 5640}; // ( shown ) = ( answer )
constexpr int kShownX[2] = {1680, 2280};
constexpr int kEqualsX = 3240;
constexpr int kAnswerX[2] = {3960, 4800};
constexpr int kResultX[2] = {5880, 6480};

// The shown fractions stand 600 apart, so their cells and bars are narrower
// than that to keep the two bars apart.
constexpr int kShownWidth = 495;
constexpr int kShownBarIndent = 15;
constexpr int kAnswerWidth = 735;
constexpr int kResultWidth = 495;
constexpr int kResultBarIndent = 60;
constexpr int kParenWidth = 360;
constexpr int kEqualsSize = 360;

const Style kShown[2] = {
    {.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignCenter},
    {.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignRight | Qt::AlignVCenter},
};
const Style kAnswer{.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignRight};
const Style kResult{.font = {Face::Gothic, 9.75, true}, .fg = rgb::red, .align = Qt::AlignRight | Qt::AlignVCenter};
// A closing parenthesis keeps to the left of its cell, clear of the red
// answer that follows it.
const Style kOpenParen{.font = {Face::Mincho, 26.25, true}, .align = Qt::AlignCenter};
const Style kCloseParen{.font = {Face::Mincho, 26.25, true}, .align = Qt::AlignLeft | Qt::AlignVCenter};
const Style kEquals{.font = {Face::Gothic, 12, true}, .align = Qt::AlignCenter};

void append(std::vector<ControlDef>& defs, const std::vector<ControlDef>& more)
{
    defs.insert(defs.end(), more.begin(), more.end());
}

// Parenthesis k of row j, numbered from the left: Label9(4j) to Label9(4j + 3).
// Each reaches from the top of the answer boxes to their foot, so that it
// encloses the boxes as well as the shown fractions.
ControlDef paren(int j, int k)
{
    const bool open = k % 2 == 0;
    const int top = kFirstRowTop + kRowPitch * j - kBoxRaise;
    const int height = kDenominatorDrop + kBoxHeight;
    return {ArrayName("Label9", 4 * j + k), Kind::Label, kParenX[k], top, kParenWidth, height,
            open ? QStringLiteral("(") : QStringLiteral(")"), open ? kOpenParen : kCloseParen};
}

void addRow(std::vector<ControlDef>& defs, std::vector<ProblemPlace>& places, int j)
{
    const int top = kFirstRowTop + kRowPitch * j;
    const int bottom = top + kDenominatorDrop;
    const int bar = top + kBarDrop;

    for (int k = 0; k < 2; ++k) {
        const int i = 2 * j + k;
        append(defs, FractionControls({ShownNumerator(i), ShownDenominator(i)}, Kind::Label,
                                      {kShownX[k], top, bottom, kShownWidth, kCellHeight, kShownX[k] + kShownBarIndent,
                                       bar, kShownWidth - 2 * kShownBarIndent},
                                      kShown[k]));
    }
    defs.push_back({ArrayName("Label10", j), Kind::Label, kEqualsX, bar - kEqualsSize / 2, kEqualsSize, kEqualsSize,
                    QStringLiteral("＝"), kEquals});
    // The pieces as the model gives them: the first fraction, "と" (said
    // only), the second fraction and what is asked (said only); the answers
    // numerator and denominator of one fraction, then of the other.
    ProblemPlace place{.pieces = {ShownFractionPlace(2 * j), {}, ShownFractionPlace(2 * j + 1)}};
    for (int k = 0; k < 2; ++k) {
        const int i = 2 * j + k;
        append(defs, FractionControls({AnswerNumerator(i), AnswerDenominator(i)}, Kind::Answer,
                                      {kAnswerX[k], top - kBoxRaise, bottom - kBoxRaise, kAnswerWidth, kBoxHeight,
                                       kAnswerX[k], bar, kAnswerWidth},
                                      kAnswer));
        place.answers.push_back({AnswerNumerator(i), RedNumerator(i)});
        place.answers.push_back({AnswerDenominator(i), RedDenominator(i)});
    }
    places.push_back(std::move(place));
    for (int k = 0; k < 2; ++k) {
        const int i = 2 * j + k;
        append(defs, FractionControls({RedNumerator(i), RedDenominator(i)}, Kind::Label,
                                      {kResultX[k], top, bottom, kResultWidth, kCellHeight,
                                       kResultX[k] + kResultBarIndent, bar, kResultWidth - kResultBarIndent},
                                      kResult));
    }
}

// The window's controls, headed as the model's sheet before the first Start.
std::vector<ControlDef> drillControls(const Sheet& sheet, std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6(12)", Kind::Label, 720, 120, 3615, 255, QStringLiteral("６年生   通分の計算"),
         {.font = {Face::Mincho, 12, true}}, {}, QStringLiteral("６年生《ねんせい》   通分《つうぶん》の計算《けいさん》")},
        {"Line1", Kind::Line, 120, 480, 6360, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 480, 1080, 6000, 30, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, 7440, 2400, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Label7(0)", Kind::Label, 720, 1200, 0, 0, QString::fromStdU16String(sheet.sections[0].heading),
         {.font = {Face::Mincho, 9.75, true}, .autoSize = true}, {}, QString::fromStdU16String(sheet.sections[0].spoken)},
    };
    // Rows in order, so that the tab (and Enter) order is the reading order.
    for (int j = 0; j < Model::kPairs; ++j)
        addRow(defs, places, j);
    return defs;
}

} // namespace

CommonDenominatorsForm::CommonDenominatorsForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<ProblemPlace> places;
    addControls(drillControls(model_.sheet(), places));
    useModel(model_, std::move(places));
    for (int j = 0; j < Model::kPairs; ++j)
        for (int k = 0; k < 4; ++k) {
            const ControlDef def = paren(j, k);
            auto* parenthesis = new TallParenthesis(def.text, this);
            parenthesis->setAlignment(def.style.align);
            PlaceControl(def, parenthesis);
        }
    // The red answers' bars show only while there are red answers.
    ShowResultBars(this, Model::kFractions, false);
}

void CommonDenominatorsForm::startDrill(int level)
{
    DrillForm::startDrill(level);
    ShowResultBars(this, Model::kFractions, false);
}

void CommonDenominatorsForm::gradeDrill()
{
    DrillForm::gradeDrill();
    ShowResultBars(this, Model::kFractions, true);
}

} // namespace sansu
