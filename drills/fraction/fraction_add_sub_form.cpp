#include "fraction/fraction_add_sub_form.h"

#include "fraction/fraction_layout.h"
#include "frame/line_control.h"
#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace sansu {
namespace {

using Model = FractionAddSubModel;

// Each problem's row: the numerator cells stand at `top`, the denominator
// cells 480 lower, and the bars 360 below `top`.
constexpr int kRowTops[Model::kProblems] = {1680, 2880, 4080, 5400, 6720};
constexpr int kDenominatorDrop = 480;
constexpr int kBarDrop = 360;

// Operands: cells 735 wide with the digits at the right; the bar is 600
// long and starts 240 in, so that it lies under the digits.
constexpr int kOperandX[2] = {600, 2040};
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

const Style kPrompt{.font = {Face::Gothic, 9.75, true}, .autoSize = true};

void addProblem(std::vector<ControlDef>& defs, std::vector<SpokenProblem>& problems, int p)
{
    const int top = kRowTops[p];
    const int bottom = top + kDenominatorDrop;
    const int bar = top + kBarDrop;
    const int x = 2 * p;
    const int y = x + 1;
    const bool addition = Model::isAddition(p);

    for (int k = 0; k < 2; ++k) {
        const int i = x + k;
        AppendControls(defs, FractionControls({ArrayName("Label1", i), ArrayName("Label2", i)}, Kind::Label,
                                              {kOperandX[k], top, bottom, 735, 255, kOperandX[k] + kOperandBarIndent,
                                               bar, kOperandBarWidth},
                                              kFractionTerm));
    }
    const int signY = bar - kSignSize / 2;
    defs.push_back({ArrayName("Label6", SignLabelIndex(p)), Kind::Label, kOperatorX, signY, kSignSize, kSignSize,
                    addition ? QStringLiteral("＋") : QStringLiteral("－"), kFractionSign});
    defs.push_back({ArrayName("Label6", SignLabelIndex(p) + 1), Kind::Label, kEqualsX, signY, kSignSize, kSignSize,
                    QStringLiteral("＝"), kFractionSign});

    // Reading order, which is also the tab and Enter order: whole part, then the fraction.
    const int r = p;
    if (addition)
        defs.push_back({ArrayName("Text2", r), Kind::Answer, kWholeBoxX, top + 240, 255, 375, {}, kFractionBox});
    AppendControls(defs, FractionControls({ArrayName("Text1", x), ArrayName("Text1", y)}, Kind::Answer,
                                          {kAnswerX, top, bottom, 735, 345, kAnswerX, bar, kAnswerBarWidth},
                                          kFractionBox));
    if (addition)
        defs.push_back(
            {ArrayName("Label3", r), Kind::Label, kWholeResultX, top + 240, 255, 375, {}, kFractionResult});
    AppendControls(defs, FractionControls({ArrayName("Label9", x), ArrayName("Label9", y)}, Kind::Label,
                                          {kResultX, top, bottom, kResultWidth, 255, kResultX + kResultBarIndent, bar,
                                           kResultWidth - 2 * kResultBarIndent},
                                          kFractionResult));

    SpokenProblem problem{ProblemTitle(p + 1), {}};
    if (addition)
        problem.boxes.push_back({ArrayName("Text2", r), QStringLiteral("せいすう"), ArrayName("Label3", r)});
    problem.boxes.push_back({ArrayName("Text1", x), QStringLiteral("ぶんし"), ArrayName("Label9", x)});
    problem.boxes.push_back({ArrayName("Text1", y), QStringLiteral("ぶんぼ"), ArrayName("Label9", y)});
    problem.reading = {Said::fraction(ArrayName("Label1", x), ArrayName("Label2", x)),
                       Said::shown(ArrayName("Label6", SignLabelIndex(p))),
                       Said::fraction(ArrayName("Label1", y), ArrayName("Label2", y))};
    problems.push_back(std::move(problem));
}

std::vector<ControlDef> drillControls(std::vector<SpokenProblem>& problems)
{
    std::vector<ControlDef> defs{
        {"Label6(6)", Kind::Label, 360, 120, 0, 0, QStringLiteral("６年生 の 分数　の　たし算、　ひき算"),
         {.font = {Face::Mincho, 12, true}, .autoSize = true}},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Shape1", Kind::Shape, 7440, 3840, 1335, 735, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, 6120, 1080, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Label7(0)", Kind::Label, 240, 1200, 0, 0,
         QStringLiteral("１）分数　の　たし算、ひき算　を　して　約分をしてください。"), kPrompt},
    };
    for (int p = 0; p < Model::kProblems; ++p)
        addProblem(defs, problems, p);
    defs.push_back({"Label7(1)", Kind::Label, 240, 7800, 0, 0,
                    QStringLiteral("2)　応用問題  こたえ を オレンジますにいれてください。"), kPrompt});
    defs.push_back({"Label16(0)", Kind::Label, 720, 8160, 5775, 855, {},
                    {.font = {Face::Gothic, 9.75, true}, .bg = rgb::white}});
    // The prompt calls it the orange box.
    defs.push_back({"Text3", Kind::Answer, 6720, 8160, 735, 375, {},
                    {.font = {Face::Gothic, 12, true}, .bg = rgb::orange, .align = Qt::AlignRight}});
    defs.push_back({"Label9(10)", Kind::Label, 7680, 8160, 735, 375, {},
                    {.font = {Face::Gothic, 12, true}, .fg = rgb::red, .align = Qt::AlignLeft | Qt::AlignVCenter}});
    problems.push_back({QStringLiteral("おうようもんだい"), {{"Text3", {}, "Label9(10)"}}, {Said::shown("Label16(0)")}});
    return defs;
}

} // namespace

FractionAddSubForm::FractionAddSubForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<SpokenProblem> problems;
    addControls(drillControls(problems));
    addProblems(problems);
    showResultBars(false);
}

// The red answers get a bar of their own so that they read as fractions;
// it is shown only while there is an answer above and below it.
void FractionAddSubForm::showResultBars(bool visible)
{
    for (int i = 0; i < Model::kOperands; i += 2)
        ShowLine(control(FractionBarName(ArrayName("Label9", i))), visible);
}

void FractionAddSubForm::startDrill(int level)
{
    clearScore();
    for (int i = 0; i < Model::kOperands; ++i) {
        label(ArrayName("Label1", i))->clear();
        label(ArrayName("Label2", i))->clear();
    }
    for (int r = 0; r < Model::kAdditions; ++r)
        label(ArrayName("Label3", r))->clear();
    label(QStringLiteral("Label16(0)"))->clear();
    for (int i = 0; i < Model::kOperands; ++i) {
        box(ArrayName("Text1", i))->clear();
        label(ArrayName("Label9", i))->clear();
    }
    showResultBars(false);
    label(QStringLiteral("Label9(10)"))->clear();
    box(QStringLiteral("Text3"))->clear();
    for (int r = 0; r < Model::kAdditions; ++r)
        box(ArrayName("Text2", r))->clear();

    model_.start(level, random());
    showOperands();
    label(QStringLiteral("Label16(0)"))->setText(QString::fromStdString(model_.question().text()));
}

void FractionAddSubForm::showOperands()
{
    for (int i = 0; i < Model::kOperands; ++i) {
        label(ArrayName("Label1", i))->setText(SingleText(model_.numerators()[i]));
        label(ArrayName("Label2", i))->setText(SingleText(model_.denominators()[i]));
    }
}

void FractionAddSubForm::gradeDrill()
{
    Model::Answers typed;
    for (int i = 0; i < Model::kOperands; ++i)
        typed.cells[i] = ReadBoxUnlessEmpty(box(ArrayName("Text1", i)));
    for (int r = 0; r < Model::kAdditions; ++r)
        typed.wholes[r] = ReadBox(box(ArrayName("Text2", r)));
    typed.question = ReadBox(box(QStringLiteral("Text3")));

    const std::optional<Model::Grading> graded = model_.grade(typed);

    if (!graded)

        return; // nothing drawn to grade

    const Model::Grading& g = *graded;
    for (int i = 0; i < Model::kOperands; ++i)
        ShowExpected(label(ArrayName("Label9", i)), g.expected[i]);
    showResultBars(true);
    for (int r = 0; r < Model::kAdditions; ++r) {
        // A sum of at most one has no whole part to show.
        const float whole = g.whole[r];
        ShowExpected(label(ArrayName("Label3", r)), whole != 0.0f ? std::optional<float>(whole) : std::nullopt);
    }
    ShowExpected(label(QStringLiteral("Label9(10)")), model_.question().expected());
    for (int p = 0; p <= Model::kProblems; ++p)
        markProblem(p, g.correct[static_cast<std::size_t>(p)]);
    showScore(g.score);
}

} // namespace sansu
