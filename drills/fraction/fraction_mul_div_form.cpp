#include "fraction/fraction_mul_div_form.h"

#include "fraction/fraction_layout.h"
#include "frame/line_control.h"
#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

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

// The bar of a fraction lies in the middle of the gap between its two cells.
int barY(int numeratorTop, int cellHeight, int denominatorTop)
{
    return (numeratorTop + cellHeight + denominatorTop - kFractionBarThickness) / 2;
}

// Label6 indexes of a problem's sign and "＝": 0/1, 2/3, 4/5, then 8/9, 10/11.
int signIndex(int problem) { return problem < 3 ? 2 * problem : 2 * problem + 2; }

void append(std::vector<ControlDef>& defs, const std::vector<ControlDef>& more)
{
    defs.insert(defs.end(), more.begin(), more.end());
}

// A given fraction: white cells with the digits at the right, over and under a bar.
std::vector<ControlDef> givenFraction(int i, int x, int w, const MulDivRow& row)
{
    const int bar = barY(row.top, kCellHeight, row.bottom);
    return FractionControls({ArrayName("Label1", i), ArrayName("Label2", i)}, Kind::Label,
                            {x, row.top, row.bottom, w, kCellHeight, x + kBarOverhang, bar, w}, kGiven);
}

void addRow(std::vector<ControlDef>& defs, std::vector<SpokenProblem>& problems, const MulDivScreen& s, int p)
{
    const MulDivRow& row = s.rows[static_cast<std::size_t>(p)];
    const int x = 2 * p;
    const int y = x + 1;
    const int r = p;

    if (row.mixedY != 0) {
        const int m = p == 2 ? 0 : 1;
        defs.push_back({ArrayName("Label3", m), Kind::Label, s.mixedX, row.mixedY, kMixedWidth, kMixedHeight, {},
                        kMixed});
    }
    append(defs, givenFraction(x, row.firstX, row.firstW, row));
    append(defs, givenFraction(y, s.secondX, kSecondWidth, row));

    const int signY = barY(row.top, kCellHeight, row.bottom) - kSignSize / 2;
    const Style sign{.font = {Face::Gothic, row.signPoints, true}, .align = Qt::AlignCenter};
    defs.push_back({ArrayName("Label6", signIndex(p)), Kind::Label, s.signX, signY, kSignSize, kSignSize, s.sign,
                    sign});
    defs.push_back({ArrayName("Label6", signIndex(p) + 1), Kind::Label, s.equalsX, signY, kSignSize, kSignSize,
                    QStringLiteral("＝"), sign});

    // Reading order, which is also the tab and Enter order: whole part, then the fraction.
    defs.push_back({ArrayName("Text2", r), Kind::Answer, s.wholeBoxX, row.wholeBoxY, s.wholeBoxW, 375, {}, kAnswer});
    const int answerBottom = row.answerBottom != 0 ? row.answerBottom : row.bottom;
    // Where a row stacks the two boxes closely, they are made a little
    // lower so that the bar still shows between them.
    const int answerHeight = std::min(kAnswerHeight, answerBottom - row.top - 3 * kFractionBarThickness);
    append(defs, FractionControls({ArrayName("Text1", x), ArrayName("Text1", y)}, Kind::Answer,
                                  {s.answerX, row.top, answerBottom, kAnswerWidth, answerHeight, s.answerX,
                                   barY(row.top, answerHeight, answerBottom), kAnswerWidth},
                                  kAnswer));

    defs.push_back({ArrayName("Label10", r), Kind::Label, s.wholeResultX, row.wholeResultY, s.wholeResultW,
                    kCellHeight, {}, kWholeResult});
    const int resultBottom = row.resultBottom != 0 ? row.resultBottom : row.bottom;
    append(defs, FractionControls({ArrayName("Label9", x), ArrayName("Label9", y)}, Kind::Label,
                                  {s.resultX, row.top, resultBottom, kResultWidth, kCellHeight,
                                   s.resultX + kBarOverhang, barY(row.top, kCellHeight, resultBottom),
                                   kResultWidth - 2 * kBarOverhang},
                                  kResult));

    // Only the mixed-number rows read their whole-number box.
    const bool mixed = Model::isMixed(p);
    const Said first = mixed ? Said::mixed(ArrayName("Label3", p == 2 ? 0 : 1), ArrayName("Label1", x),
                                           ArrayName("Label2", x))
                             : Said::fraction(ArrayName("Label1", x), ArrayName("Label2", x));
    problems.push_back({ProblemTitle(p + 1),
                        {{ArrayName("Text2", r), QStringLiteral("せいすう"), ArrayName("Label10", r), mixed},
                         {ArrayName("Text1", x), QStringLiteral("ぶんし"), ArrayName("Label9", x)},
                         {ArrayName("Text1", y), QStringLiteral("ぶんぼ"), ArrayName("Label9", y)}},
                        {first, Said::shown(ArrayName("Label6", signIndex(p))),
                         Said::fraction(ArrayName("Label1", y), ArrayName("Label2", y))}});
}

std::vector<ControlDef> drillControls(const MulDivScreen& s, std::vector<SpokenProblem>& problems)
{
    std::vector<ControlDef> defs{
        {"Label6(6)", Kind::Label, 360, 120, 0, 0, s.title, {.font = {Face::Mincho, 12, true}, .autoSize = true}},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Shape1", Kind::Shape, s.timeFrameX, s.timeFrameY, s.timeFrameW, s.timeFrameH, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, s.pictureX, s.pictureY, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Label7(0)", Kind::Label, s.promptX, s.promptY, 0, 0, s.prompt, kPrompt},
    };
    append(defs, s.extras);
    for (int p = 0; p < Model::kProblems; ++p)
        addRow(defs, problems, s, p);
    return defs;
}

} // namespace

FractionMulDivForm::FractionMulDivForm(const MulDivScreen& screen, const DrillEntry& entry, DrillContext& context,
                                       QWidget* parent)
    : DrillForm(entry, context, parent)
    , screen_(screen)
    , model_(screen.operation)
{
    std::vector<SpokenProblem> problems;
    addControls(drillControls(screen, problems));
    addProblems(problems);
    for (int i = 0; i < Model::kFractions; i += 2)
        ShowLine(control(FractionBarName(ArrayName("Label9", i))), false);
}

void FractionMulDivForm::startDrill(int level)
{
    if (screen_.startClearsScore)
        clearScore();
    for (int i = 0; i < Model::kFractions; ++i) {
        label(ArrayName("Label1", i))->clear();
        label(ArrayName("Label2", i))->clear();
    }
    for (int m = 0; m < Model::kMixed; ++m)
        label(ArrayName("Label3", m))->clear();
    for (int i = 0; i < Model::kFractions; ++i) {
        box(ArrayName("Text1", i))->clear();
        label(ArrayName("Label9", i))->clear();
    }
    for (int i = 0; i < Model::kFractions; i += 2)
        ShowLine(control(FractionBarName(ArrayName("Label9", i))), false);
    for (int r = 0; r < Model::kProblems; ++r) {
        box(ArrayName("Text2", r))->clear();
        label(ArrayName("Label10", r))->clear();
    }

    model_.start(level, random());
    for (int i = 0; i < Model::kFractions; ++i) {
        label(ArrayName("Label1", i))->setText(SingleText(static_cast<float>(model_.shownNumerator(i))));
        label(ArrayName("Label2", i))->setText(SingleText(static_cast<float>(model_.shownDenominator(i))));
    }
    for (int m = 0; m < Model::kMixed; ++m)
        label(ArrayName("Label3", m))->setText(SingleText(static_cast<float>(model_.wholes()[m])));
    button(QStringLiteral("Command3"))->show();
}

void FractionMulDivForm::gradeDrill()
{
    Model::Answers typed;
    for (int i = 0; i < Model::kFractions; ++i)
        typed.cells[i] = ReadBox(box(ArrayName("Text1", i)));
    for (int r = 0; r < Model::kProblems; ++r)
        typed.wholes[r] = ReadBox(box(ArrayName("Text2", r)));

    const std::optional<Model::Grading> graded = model_.grade(typed);

    if (!graded)

        return; // nothing drawn to grade

    const Model::Grading& g = *graded;
    for (int p = 0; p < Model::kProblems; ++p) {
        const MixedNumber& e = g.expected[p];
        QLabel* whole = label(ArrayName("Label10", p));
        // The whole part is shown only in the mixed-number rows, and only when
        // there is one; the other rows keep an empty label.
        whole->setVisible(!Model::isMixed(p) || e.whole != 0);
        if (Model::isMixed(p))
            whole->setText(e.whole != 0 ? SingleText(static_cast<float>(e.whole)) : QString());
        showResultFraction(p, e);
        markProblem(p, g.correct[p]);
    }
    showScore(g.score);
    // One Grade per Start: the next Start brings the button back.
    button(QStringLiteral("Command3"))->hide();
}

// A whole-number result has no fraction to show: its red numerator, bar and
// denominator are hidden, so the whole number stands alone.
void FractionMulDivForm::showResultFraction(int problem, const MixedNumber& expected)
{
    const int x = 2 * problem;
    const bool fraction = expected.hasFraction();
    QLabel* numerator = label(ArrayName("Label9", x));
    QLabel* denominator = label(ArrayName("Label9", x + 1));
    numerator->setText(fraction ? SingleText(static_cast<float>(expected.numerator)) : QString());
    denominator->setText(fraction ? SingleText(static_cast<float>(expected.denominator)) : QString());
    numerator->setVisible(fraction);
    denominator->setVisible(fraction);
    ShowLine(control(FractionBarName(numerator->objectName())), fraction);
}

} // namespace sansu
