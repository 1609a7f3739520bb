#include "fraction/fraction_add_sub_form.h"

#include "fraction/fraction_layout.h"
#include "frame/line_control.h"
#include "frame/spoken_reading.h"

#include <QLabel>
#include <string>
#include <utility>
#include <vector>

namespace sansu {
namespace {

using Model = FractionAddSubModel;

// Each problem's row: the numerator cells stand at `top`, the denominator
// cells 480 lower, and the bars 360 below `top`.
constexpr int kRowTops[Model::kProblems] = {1680, 2880, 4080, 5400, 6720};
// An answer box is 345 high, so the upper one ends 15 above the bar at 360 and the lower one
// begins 120 below it; change these drops and the box height together.
constexpr int kDenominatorDrop = 480;
constexpr int kBarDrop = 360;

// Operands: cells 735 wide with the digits at the right; the bar is 600
// long and starts 240 in, so that it lies under the digits.
constexpr int kOperandX[2] = {600, 2040};
// The first operand's bar runs from 840 to 1440 and the second's from 2280 to 2880, which leaves
// 60 before the operator at 1500 and before the equals sign at 2940.
constexpr int kOperandBarIndent = 240;
constexpr int kOperandBarWidth = 600;
// The pupil's fraction and the red answer beside it.
constexpr int kAnswerX = 3720;
constexpr int kAnswerBarWidth = 840;
constexpr int kWholeBoxX = 3360;
constexpr int kWholeResultX = 4920;
constexpr int kResultX = 5280;
constexpr int kResultWidth = 495;
constexpr int kResultBarIndent = 60;
// The operator between the operands and "＝" after them, centred on the bars.
constexpr int kOperatorX = 1500;
constexpr int kEqualsX = 2940;
constexpr int kSignSize = 375;

// autoSize is needed because both prompts are placed with a width and height of 0.
const Style kPrompt{.font = {Face::Gothic, 9.75, true}, .autoSize = true};

// The design names of the controls, by role.
QString numerator(int operand) { return ArrayName("Label1", operand); }
QString denominator(int operand) { return ArrayName("Label2", operand); }
QString wholeBox(int problem) { return ArrayName("Text2", problem); }
QString redWhole(int problem) { return ArrayName("Label3", problem); }
QString cell(int index) { return ArrayName("Text1", index); }
QString redCell(int index) { return ArrayName("Label9", index); }
const QString kQuestion = QStringLiteral("Label16(0)");
const QString kQuestionBox = QStringLiteral("Text3");
const QString kQuestionAnswer = QStringLiteral("Label9(10)");

// A heading as the model words it, with its reading.
ControlDef heading(const char* name, int y, int section, const Style& style)
{
    const std::u16string_view marked = Model::kHeadings[static_cast<std::size_t>(section)];
    return {name, Kind::Label, 240, y, 0, 0, SheetText(ShownText(marked)), style, {}, SheetText(marked)};
}

void addProblem(std::vector<ControlDef>& defs, std::vector<ProblemPlace>& places, int p)
{
    const int top = kRowTops[p];
    const int bottom = top + kDenominatorDrop;
    const int bar = top + kBarDrop;
    const int x = 2 * p;
    const int y = x + 1;
    const bool addition = Model::isAddition(p);

    for (int k = 0; k < 2; ++k) {
        const int i = x + k;
        AppendControls(defs, FractionControls({numerator(i), denominator(i)}, Kind::Label,
                                              {kOperandX[k], top, bottom, 735, 255, kOperandX[k] + kOperandBarIndent,
                                               bar, kOperandBarWidth},
                                              kFractionTerm));
    }
    const int signY = bar - kSignSize / 2;
    defs.push_back({ArrayName("Label6", SignLabelIndex(p)), Kind::Label, kOperatorX, signY, kSignSize, kSignSize,
                    SheetText(Model::sign(p)), kFractionSign});
    defs.push_back({ArrayName("Label6", SignLabelIndex(p) + 1), Kind::Label, kEqualsX, signY, kSignSize, kSignSize,
                    QStringLiteral("＝"), kFractionSign});

    // Reading order, which is also the tab and Enter order: whole part, then the fraction.
    if (addition)
        defs.push_back({wholeBox(p), Kind::Answer, kWholeBoxX, top + 240, 255, 375, {}, kFractionBox});
    AppendControls(defs, FractionControls({cell(x), cell(y)}, Kind::Answer,
                                          {kAnswerX, top, bottom, 735, 345, kAnswerX, bar, kAnswerBarWidth},
                                          kFractionBox));
    if (addition)
        defs.push_back({redWhole(p), Kind::Label, kWholeResultX, top + 240, 255, 375, {}, kFractionResult});
    AppendControls(defs, FractionControls({redCell(x), redCell(y)}, Kind::Label,
                                          {kResultX, top, bottom, kResultWidth, 255, kResultX + kResultBarIndent, bar,
                                           kResultWidth - 2 * kResultBarIndent},
                                          kFractionResult));

    // The pieces as the model gives them: a fraction, the sign (its label
    // keeps the text it is made with), a fraction.
    ProblemPlace place{.pieces = {{{}, numerator(x), denominator(x)}, {}, {{}, numerator(y), denominator(y)}}};
    if (addition)
        place.answers.push_back({wholeBox(p), redWhole(p)});
    place.answers.push_back({cell(x), redCell(x)});
    place.answers.push_back({cell(y), redCell(y)});
    places.push_back(std::move(place));
}

std::vector<ControlDef> drillControls(std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6(6)", Kind::Label, 360, 120, 0, 0, QStringLiteral("６年生 の 分数　の　たし算、　ひき算"),
         {.font = {Face::Mincho, 12, true}, .autoSize = true}, {},
         QStringLiteral("６年生《ねんせい》 の 分数《ぶんすう》　の　たし算《ざん》、　ひき算《ざん》")},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Shape1", Kind::Shape, 7440, 3840, 1335, 735, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, 6120, 1080, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        heading("Label7(0)", 1200, 0, kPrompt),
    };
    for (int p = 0; p < Model::kProblems; ++p)
        addProblem(defs, places, p);
    defs.push_back(heading("Label7(1)", 7800, 1, kPrompt));
    defs.push_back({kQuestion, Kind::Label, 720, 8160, 5775, 855, {},
                    {.font = {Face::Gothic, 9.75, true}, .bg = rgb::white}});
    // The prompt calls it the orange box.
    defs.push_back({kQuestionBox, Kind::Answer, 6720, 8160, 735, 375, {},
                    {.font = {Face::Gothic, 12, true}, .bg = rgb::orange, .align = Qt::AlignRight}});
    defs.push_back({kQuestionAnswer, Kind::Label, 7680, 8160, 735, 375, {},
                    {.font = {Face::Gothic, 12, true}, .fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter}});
    // The question's words and numbers stand together in one label, which the form fills itself.
    places.push_back({.answers = {{kQuestionBox, kQuestionAnswer}}});
    return defs;
}

} // namespace

FractionAddSubForm::FractionAddSubForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<ProblemPlace> places;
    addControls(drillControls(places));
    useModel(model_, std::move(places));
    showResultBars(false);
}

// The red answers get a bar of their own so that they read as fractions;
// it is shown only while there is an answer above and below it.
void FractionAddSubForm::showResultBars(bool visible)
{
    for (int i = 0; i < Model::kOperands; i += 2)
        ShowLine(control(FractionBarName(redCell(i))), visible);
}

// The question's words and numbers are written together in its one label.
void FractionAddSubForm::showProblems()
{
    DrillForm::showProblems();
    ShowSentence(label(kQuestion), model_.sheet().problems[Model::kProblems]);
}

// Start empties the score box too.
void FractionAddSubForm::startDrill(int level)
{
    DrillForm::startDrill(level);
    clearScore();
    showResultBars(false);
}

void FractionAddSubForm::showCorrections()
{
    DrillForm::showCorrections();
    showResultBars(true);
}

} // namespace sansu
