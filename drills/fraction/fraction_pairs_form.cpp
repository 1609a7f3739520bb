#include "fraction/fraction_pairs_form.h"

#include "fraction/fraction_layout.h"
#include "frame/line_control.h"
#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace sansu {
namespace {

using Model = FractionPairsModel;

// Each problem's row: numerators stand at `top`, denominators 480 lower, and
// the bars 360 below `top`.
constexpr int kRowTops[Model::kProblems] = {2040, 3240, 4440, 5760, 7080};
constexpr int kDenominatorDrop = 480;
constexpr int kBarDrop = 360;

// The terms: cells 735 x 255 with the digits at the right, over a bar that
// starts 120 in and is 720 long.
constexpr int kTermX[2] = {480, 1920};
constexpr int kTermW = 735;
constexpr int kNumberH = 255;
constexpr int kTermBarIndent = 120;
constexpr int kTermBarW = 720;
// The sign stands centred between the terms' bars, "＝" between the second
// bar and the whole-number box; both are centred on the bars' height.
constexpr int kSignX = 1440;
constexpr int kSignW = 480;
constexpr int kEqualsX = 2880;
constexpr int kEqualsW = 360;
constexpr int kSignH = 375;
// The pupil's whole-number box, then the fraction: numerator box over
// denominator box with the bar in the pixel between them, 840 long. The
// whole-number box is a little narrower than it is high, so that it ends
// just short of the fraction instead of running under its left edge.
constexpr int kWholeBoxX = 3240;
constexpr int kWholeBoxDrop = 120;
constexpr int kWholeBoxW = 330;
constexpr int kWholeBoxH = 375;
constexpr int kAnswerX = 3600;
constexpr int kAnswerW = 735;
constexpr int kAnswerH = 345;
constexpr int kAnswerDenominatorDrop = 360;
constexpr int kAnswerBarW = 840;
// The red answer: the whole number level with the bar, the fraction level
// with the terms, under a red bar of its own.
constexpr int kWholeResultDrop = 240;
constexpr int kWholeResultW = 255;
constexpr int kResultX = 5160;
constexpr int kResultW = 375;
constexpr int kResultBarIndent = 60;

void addProblem(std::vector<ControlDef>& defs, std::vector<SpokenProblem>& problems, int k, const QString& sign,
                int wholeResultX)
{
    const int top = kRowTops[k];
    const int bar = top + kBarDrop;
    const int x = 2 * k;
    const int y = x + 1;

    for (int side = 0; side < 2; ++side) {
        const FractionPlace term{.x = kTermX[side],
                                 .numeratorY = top,
                                 .denominatorY = top + kDenominatorDrop,
                                 .w = kTermW,
                                 .h = kNumberH,
                                 .barX = kTermX[side] + kTermBarIndent,
                                 .barY = bar,
                                 .barW = kTermBarW};
        AppendControls(defs, FractionControls({ArrayName("Label1", x + side), ArrayName("Label2", x + side)},
                                              Kind::Label, term, kFractionTerm));
    }
    const int signY = bar - kSignH / 2;
    defs.push_back({ArrayName("Label6", SignLabelIndex(k)), Kind::Label, kSignX, signY, kSignW, kSignH, sign,
                    kFractionSign});
    defs.push_back({ArrayName("Label6", SignLabelIndex(k) + 1), Kind::Label, kEqualsX, signY, kEqualsW, kSignH,
                    QStringLiteral("＝"), kFractionSign});

    // Reading order, which is also the tab and Enter order: whole part, then the fraction.
    defs.push_back({ArrayName("Text2", k), Kind::Answer, kWholeBoxX, top + kWholeBoxDrop, kWholeBoxW, kWholeBoxH, {},
                    kFractionBox});
    const FractionPlace answer{.x = kAnswerX,
                               .numeratorY = top,
                               .denominatorY = top + kAnswerDenominatorDrop,
                               .w = kAnswerW,
                               .h = kAnswerH,
                               .barX = kAnswerX,
                               .barY = top + kAnswerH,
                               .barW = kAnswerBarW};
    AppendControls(defs, FractionControls({ArrayName("Text1", x), ArrayName("Text1", y)}, Kind::Answer, answer,
                                          kFractionBox));

    defs.push_back({ArrayName("Label3", k), Kind::Label, wholeResultX, top + kWholeResultDrop, kWholeResultW,
                    kNumberH, {}, kFractionResult});
    const FractionPlace result{.x = kResultX,
                               .numeratorY = top,
                               .denominatorY = top + kDenominatorDrop,
                               .w = kResultW,
                               .h = kNumberH,
                               .barX = kResultX + kResultBarIndent,
                               .barY = bar,
                               .barW = kResultW - 2 * kResultBarIndent};
    AppendControls(defs, FractionControls({ArrayName("Label9", x), ArrayName("Label9", y)}, Kind::Label, result,
                                          kFractionResult));

    problems.push_back({ProblemTitle(k + 1),
                        {{ArrayName("Text2", k), QStringLiteral("せいすう"), ArrayName("Label3", k)},
                         {ArrayName("Text1", x), QStringLiteral("ぶんし"), ArrayName("Label9", x)},
                         {ArrayName("Text1", y), QStringLiteral("ぶんぼ"), ArrayName("Label9", y)}},
                        {Said::fraction(ArrayName("Label1", x), ArrayName("Label2", x)),
                         Said::shown(ArrayName("Label6", SignLabelIndex(k))),
                         Said::fraction(ArrayName("Label1", y), ArrayName("Label2", y))}});
}

std::vector<ControlDef> drillControls(Model::Operation operation, const FractionPairsLook& look,
                                      std::vector<SpokenProblem>& problems)
{
    std::vector<ControlDef> defs{
        {"Label6(6)", Kind::Label, 360, 120, 0, 0, look.title, {.font = {Face::Mincho, 12, true}, .autoSize = true}},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Shape1", Kind::Shape, 7440, 4560, 1335, 735, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, 5760, 1080, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Label10", Kind::Label, 240, 1200, look.promptWidth, 735, look.prompt,
         {.font = {Face::Gothic, 9.75, true}, .bg = rgb::white, .align = Qt::AlignLeft | Qt::AlignVCenter,
          .border = true}},
    };
    const QString sign = operation == Model::Operation::Add ? QStringLiteral("＋") : QStringLiteral("－");
    for (int k = 0; k < Model::kProblems; ++k)
        addProblem(defs, problems, k, sign, look.wholeResultX);
    return defs;
}

} // namespace

FractionPairsForm::FractionPairsForm(const DrillEntry& entry, Model::Operation operation,
                                     const FractionPairsLook& look, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<SpokenProblem> problems;
    addControls(drillControls(operation, look, problems));
    addProblems(problems);
    for (int x = 0; x < Model::kTerms; x += 2)
        ShowLine(control(FractionBarName(ArrayName("Label9", x))), false);
}

void FractionPairsForm::clearProblems()
{
    clearScore();
    for (int i = 0; i < Model::kTerms; ++i) {
        label(ArrayName("Label1", i))->clear();
        label(ArrayName("Label2", i))->clear();
    }
    for (int i = 0; i < Model::kTerms; ++i) {
        box(ArrayName("Text1", i))->clear();
        label(ArrayName("Label9", i))->clear();
        label(ArrayName("Label9", i))->show();
    }
    for (int k = 0; k < Model::kProblems; ++k) {
        box(ArrayName("Text2", k))->clear();
        label(ArrayName("Label3", k))->clear();
        label(ArrayName("Label3", k))->show();
        // The red bar belongs to a red fraction, which only Grade writes.
        ShowLine(control(FractionBarName(ArrayName("Label9", 2 * k))), false);
    }
}

void FractionPairsForm::showTerms()
{
    const Model& m = pairs();
    for (int i = 0; i < Model::kTerms; ++i) {
        const auto n = static_cast<std::size_t>(i);
        label(ArrayName("Label1", i))->setText(SingleText(static_cast<float>(m.numerators()[n])));
        label(ArrayName("Label2", i))->setText(SingleText(static_cast<float>(m.denominators()[n])));
    }
}

void FractionPairsForm::setPrompt(const QString& text) { label(QStringLiteral("Label10"))->setText(text); }

void FractionPairsForm::gradeDrill()
{
    Model::Answers typed;
    for (int i = 0; i < Model::kTerms; ++i)
        typed.cells[static_cast<std::size_t>(i)] = ReadBox(box(ArrayName("Text1", i)));
    for (int k = 0; k < Model::kProblems; ++k)
        typed.wholes[static_cast<std::size_t>(k)] = ReadBox(box(ArrayName("Text2", k)));

    const std::optional<Model::Grading> graded = pairs().grade(typed);

    if (!graded)

        return; // nothing drawn to grade

    const Model::Grading& g = *graded;
    for (int k = 0; k < Model::kProblems; ++k) {
        const MixedNumber& m = g.expected[static_cast<std::size_t>(k)];
        QLabel* whole = label(ArrayName("Label3", k));
        QLabel* numerator = label(ArrayName("Label9", 2 * k));
        QLabel* denominator = label(ArrayName("Label9", 2 * k + 1));
        // A hidden label still receives its text; only the next Start shows it again.
        if (!m.hasFraction()) {
            numerator->hide();
            denominator->hide();
        }
        if (m.whole == 0)
            whole->hide();
        whole->setText(SingleText(static_cast<float>(m.whole)));
        numerator->setText(SingleText(static_cast<float>(m.numerator)));
        denominator->setText(SingleText(static_cast<float>(m.denominator)));
        ShowLine(control(FractionBarName(numerator->objectName())), numerator->isVisibleTo(this));
        markProblem(k, g.correct[static_cast<std::size_t>(k)]);
    }
    showScore(g.score);
}

} // namespace sansu
