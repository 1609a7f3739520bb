#include "fraction/fraction_mul_div_form.h"

#include "fraction/fraction_layout.h"
#include "frame/line_control.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace sansu {
namespace {

using Model = FractionMulDivModel;

constexpr int kCellHeight = 255;   // given fractions and red answers
constexpr int kAnswerHeight = 345; // the pupil's boxes, where the row leaves room
constexpr int kSecondWidth = 735;
constexpr int kAnswerWidth = 735;
constexpr int kResultWidth = 495;
constexpr int kMixedWidth = 255;
constexpr int kMixedHeight = 375;
constexpr int kSignSize = 375;
// Bars are shifted right of their cells: under right-aligned digits the bar
// reaches a little past the last digit. Red answers are centred, so their
// bar is indented by as much on both sides.
constexpr int kBarOverhang = 60;

const Style kGiven{.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignRight | Qt::AlignVCenter};
const Style kMixed{.font = {Face::Gothic, 12, true}, .align = Qt::AlignRight | Qt::AlignVCenter};
const Style kAnswer{.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignRight};
const Style kResult{.font = {Face::Gothic, 12, true}, .fg = rgb::red, .align = Qt::AlignCenter};
const Style kWholeResult{.font = {Face::Gothic, 12, true}, .fg = rgb::red, .align = Qt::AlignRight | Qt::AlignVCenter};
const Style kPrompt{.font = {Face::Gothic, 9.75, true}, .autoSize = true};

// The design names of the controls, by role.
QString givenWhole(int problem) { return ArrayName("Label3", problem == 2 ? 0 : 1); }
QString numerator(int fraction) { return ArrayName("Label1", fraction); }
QString denominator(int fraction) { return ArrayName("Label2", fraction); }
QString wholeBox(int problem) { return ArrayName("Text2", problem); }
QString redWhole(int problem) { return ArrayName("Label10", problem); }
QString cell(int index) { return ArrayName("Text1", index); }
QString redCell(int index) { return ArrayName("Label9", index); }
const QString kGradeButton = QStringLiteral("Command3");

// The bar of a fraction lies in the middle of the gap between its two cells.
int barY(int numeratorTop, int cellHeight, int denominatorTop)
{
    return (numeratorTop + cellHeight + denominatorTop - kFractionBarThickness) / 2;
}

// A given fraction: white cells with the digits at the right, over and under a bar.
std::vector<ControlDef> givenFraction(int i, int x, int w, const MulDivRow& row)
{
    const int bar = barY(row.top, kCellHeight, row.bottom);
    return FractionControls({numerator(i), denominator(i)}, Kind::Label,
                            {x, row.top, row.bottom, w, kCellHeight, x + kBarOverhang, bar, w}, kGiven);
}

void addRow(std::vector<ControlDef>& defs, std::vector<ProblemPlace>& places, const MulDivScreen& s, int p)
{
    const MulDivRow& row = s.rows[static_cast<std::size_t>(p)];
    const int x = 2 * p;
    const int y = x + 1;
    const int r = p;

    if (row.mixedY != 0)
        defs.push_back({givenWhole(p), Kind::Label, s.mixedX, row.mixedY, kMixedWidth, kMixedHeight, {}, kMixed});
    AppendControls(defs, givenFraction(x, row.firstX, row.firstW, row));
    AppendControls(defs, givenFraction(y, s.secondX, kSecondWidth, row));

    const int signY = barY(row.top, kCellHeight, row.bottom) - kSignSize / 2;
    const Style sign{.font = {Face::Gothic, row.signPoints, true}, .align = Qt::AlignCenter};
    defs.push_back({ArrayName("Label6", SignLabelIndex(p)), Kind::Label, s.signX, signY, kSignSize, kSignSize,
                    SheetText(Model::sign(s.operation)), sign});
    defs.push_back({ArrayName("Label6", SignLabelIndex(p) + 1), Kind::Label, s.equalsX, signY, kSignSize, kSignSize,
                    QStringLiteral("＝"), sign});

    // Reading order, which is also the tab and Enter order: whole part, then the fraction.
    defs.push_back({wholeBox(r), Kind::Answer, s.wholeBoxX, row.wholeBoxY, s.wholeBoxW, 375, {}, kAnswer});
    const int answerBottom = row.answerBottom != 0 ? row.answerBottom : row.bottom;
    // Where a row stacks the two boxes closely, they are made a little
    // lower so that the bar still shows between them.
    const int answerHeight = std::min(kAnswerHeight, answerBottom - row.top - 3 * kFractionBarThickness);
    AppendControls(defs, FractionControls({cell(x), cell(y)}, Kind::Answer,
                                          {s.answerX, row.top, answerBottom, kAnswerWidth, answerHeight, s.answerX,
                                           barY(row.top, answerHeight, answerBottom), kAnswerWidth},
                                          kAnswer));

    defs.push_back({redWhole(r), Kind::Label, s.wholeResultX, row.wholeResultY, s.wholeResultW, kCellHeight, {},
                    kWholeResult});
    const int resultBottom = row.resultBottom != 0 ? row.resultBottom : row.bottom;
    AppendControls(defs, FractionControls({redCell(x), redCell(y)}, Kind::Label,
                                          {s.resultX, row.top, resultBottom, kResultWidth, kCellHeight,
                                           s.resultX + kBarOverhang, barY(row.top, kCellHeight, resultBottom),
                                           kResultWidth - 2 * kBarOverhang},
                                          kResult));

    // The pieces as the model gives them: the first fraction (with its
    // whole part in the mixed rows), the sign (its label keeps the text it is
    // made with), the second fraction.
    const PiecePlace first{Model::isMixed(p) ? givenWhole(p) : QString(), numerator(x), denominator(x)};
    places.push_back({.pieces = {first, {}, {{}, numerator(y), denominator(y)}},
                      .answers = {{wholeBox(r), redWhole(r)}, {cell(x), redCell(x)}, {cell(y), redCell(y)}}});
}

std::vector<ControlDef> drillControls(const MulDivScreen& s, const Section& heading, std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6(6)", Kind::Label, 360, 120, 0, 0, s.title, {.font = {Face::Mincho, 12, true}, .autoSize = true}, {},
         s.spokenTitle},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Shape1", Kind::Shape, s.timeFrameX, s.timeFrameY, s.timeFrameW, s.timeFrameH, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, s.pictureX, s.pictureY, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Label7(0)", Kind::Label, s.promptX, s.promptY, 0, 0, QString::fromStdU16String(heading.heading), kPrompt, {},
         QString::fromStdU16String(heading.spoken)},
    };
    AppendControls(defs, s.extras);
    for (int p = 0; p < Model::kProblems; ++p)
        addRow(defs, places, s, p);
    return defs;
}

} // namespace

FractionMulDivForm::FractionMulDivForm(const MulDivScreen& screen, const DrillEntry& entry, DrillContext& context,
                                       QWidget* parent)
    : DrillForm(entry, context, parent)
    , screen_(screen)
    , model_(screen.operation)
{
    std::vector<ProblemPlace> places;
    addControls(drillControls(screen, model_.sheet().sections.front(), places));
    useModel(model_, std::move(places));
    showResultBars(false);
}

void FractionMulDivForm::showResultBars(bool visible)
{
    for (int i = 0; i < Model::kFractions; i += 2)
        ShowLine(control(FractionBarName(redCell(i))), visible);
}

// Start hides the red bars, offers Grade again and, in one of the two
// windows, empties the score box; the red labels Grade hid stay hidden, and
// empty, until the next Grade.
void FractionMulDivForm::startDrill(int level)
{
    DrillForm::startDrill(level);
    if (screen_.startClearsScore)
        clearScore();
    showResultBars(false);
    button(kGradeButton)->show();
}

// One Grade per Start: the next Start brings the button back.
void FractionMulDivForm::gradeDrill()
{
    DrillForm::gradeDrill();
    button(kGradeButton)->hide();
}

// A part Grade shows nothing for is hidden: the whole part of a mixed row
// whose result is below one, and the red fraction and its bar of a
// whole-number result, so that the whole number stands alone. The other
// rows' whole-number labels stay on view, empty.
void FractionMulDivForm::showCorrections()
{
    DrillForm::showCorrections();
    const Sheet& sheet = model_.sheet();
    for (int p = 0; p < Model::kProblems; ++p) {
        const std::vector<Answer>& answers = sheet.problems[static_cast<std::size_t>(p)].answers;
        label(redWhole(p))->setVisible(!Model::isMixed(p) || !answers[0].expected.empty());
        const bool fraction = !answers[1].expected.empty();
        label(redCell(2 * p))->setVisible(fraction);
        label(redCell(2 * p + 1))->setVisible(fraction);
        ShowLine(control(FractionBarName(redCell(2 * p))), fraction);
    }
}

} // namespace sansu
