#include "number/equal_fractions_form.h"

#include "fraction/fraction_layout.h"
#include "frame/qt_kernel.h"
#include "number/fraction_cells.h"

#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace sansu {
namespace {

using Model = EqualFractionsModel;

// Each row of two problems: the numerator cells stand at `top`, the
// denominator cells 480 lower and the bars 360 below `top`, where "＝" is
// centred too. Answer boxes are taller than the number cells and stand
// centred on them. Every row keeps the same 480 between its lines, so that
// the two answer boxes of a fraction always leave room for the bar between
// them.
constexpr int kRowTops[Model::kProblems / 2] = {1800, 3000, 4800, 5880, 6960, 8040};
constexpr int kDenominatorDrop = 480;
constexpr int kBarDrop = 360;
constexpr int kCellWidth = 735;
constexpr int kCellHeight = 255;
constexpr int kBoxHeight = 345;
constexpr int kBoxRaise = (kBoxHeight - kCellHeight) / 2;
constexpr int kShownBarWidth = 720;
// The bar under the answer boxes reaches a little past their right edge; it
// stops short of "＝" on the left and of the red answer on the right.
constexpr int kAnswerBarWidth = 840;
constexpr int kResultWidth = 495;
constexpr int kResultBarIndent = 60;
constexpr int kEqualsSize = 360;

// Where the pieces of problem i stand (x, twips): the shown fraction, "＝",
// the answer boxes and the red answer. Even problems fill the left half of
// their row, odd ones the right half.
struct Columns {
    int shown;
    int equals;
    int answer;
    int result;
};

constexpr Columns kColumns[Model::kProblems] = {
    {.shown = 600, .equals = 1440, .answer = 1920, .result = 2760},
    {.shown = 4440, .equals = 5280, .answer = 5760, .result = 6720},
    {.shown = 600, .equals = 1560, .answer = 1920, .result = 2760},
    {.shown = 4440, .equals = 5280, .answer = 5760, .result = 6720},
    {.shown = 720, .equals = 1440, .answer = 1800, .result = 2760},
    {.shown = 4560, .equals = 5280, .answer = 5760, .result = 6720},
    {.shown = 720, .equals = 1440, .answer = 1800, .result = 2760},
    {.shown = 4560, .equals = 5280, .answer = 5760, .result = 6720},
    {.shown = 600, .equals = 1440, .answer = 1800, .result = 2760},
    {.shown = 4560, .equals = 5280, .answer = 5760, .result = 6720},
    {.shown = 600, .equals = 1440, .answer = 1800, .result = 2760},
    {.shown = 4560, .equals = 5280, .answer = 5760, .result = 6720},
};

const Style kNumber{.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignRight | Qt::AlignVCenter};
const Style kAnswer{.font = {Face::Gothic, 12, true}, .bg = rgb::white, .align = Qt::AlignRight};
// The red answers stand on the window's green: empty white cells beside the
// boxes would look like more boxes to fill in.
const Style kResult{.font = {Face::Gothic, 12, true}, .fg = rgb::red, .align = Qt::AlignCenter};
const Style kEquals{.font = {Face::Gothic, 12, true}, .align = Qt::AlignCenter};
const Style kQuestion{.font = {Face::Mincho, 11.25, true}, .autoSize = true};

void append(std::vector<ControlDef>& defs, const std::vector<ControlDef>& more)
{
    defs.insert(defs.end(), more.begin(), more.end());
}

void addProblem(std::vector<ControlDef>& defs, std::vector<SpokenProblem>& problems, int i)
{
    const Columns& c = kColumns[i];
    const int top = kRowTops[i / 2];
    const int bottom = top + kDenominatorDrop;
    const int bar = top + kBarDrop;

    append(defs, FractionControls({ArrayName("Label1", i), ArrayName("Label2", i)}, Kind::Label,
                                  {c.shown, top, bottom, kCellWidth, kCellHeight, c.shown, bar, kShownBarWidth},
                                  kNumber));
    defs.push_back({ArrayName("Label3", i), Kind::Label, c.equals, bar - kEqualsSize / 2, kEqualsSize, kEqualsSize,
                    QStringLiteral("＝"), kEquals});

    std::vector<ControlDef> answer =
        FractionControls({ArrayName("Text1", i), ArrayName("Text2", i)}, Kind::Answer,
                         {c.answer, top - kBoxRaise, bottom - kBoxRaise, kCellWidth, kBoxHeight, c.answer, bar,
                          kAnswerBarWidth},
                         kAnswer);
    // The denominator of an equal fraction is given: a borderless box that
    // Tab and Enter pass by.
    const QString title = ProblemTitle(i + 1);
    const QString numerator = QStringLiteral("ぶんし");
    const QString denominator = QStringLiteral("ぶんぼ");
    const Said shown = Said::fraction(ArrayName("Label1", i), ArrayName("Label2", i));
    if (Model::isReduction(i)) {
        problems.push_back({title,
                            {{ArrayName("Text1", i), numerator, ArrayName("Label6", i)},
                             {ArrayName("Text2", i), denominator, ArrayName("Label8", i)}},
                            {shown, Said::word(QStringLiteral("を やくぶん"))}});
    } else {
        answer.back().kind = Kind::Given;
        answer.back().spoken = title + QLatin1Char(' ') + denominator;
        problems.push_back({title,
                            {{ArrayName("Text1", i), numerator, ArrayName("Label6", i)}},
                            {shown, Said::word(QStringLiteral("は")),
                             Said::fraction(ArrayName("Text1", i), ArrayName("Text2", i))}});
    }
    append(defs, answer);

    // Only a reduced fraction has a red denominator, and so a bar of its own.
    const int resultBar = Model::isReduction(i) ? kResultWidth - 2 * kResultBarIndent : 0;
    append(defs, FractionControls({ArrayName("Label6", i), ArrayName("Label8", i)}, Kind::Label,
                                  {c.result, top, bottom, kResultWidth, kCellHeight, c.result + kResultBarIndent, bar,
                                   resultBar},
                                  kResult));
}

std::vector<ControlDef> drillControls(std::vector<SpokenProblem>& problems)
{
    std::vector<ControlDef> defs{
        {"Label6(12)", Kind::Label, 360, 120, 3975, 255, QStringLiteral("６年生   等しい分数、 約分の計算"),
         {.font = {Face::Mincho, 12, true}}},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, 7320, 0, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Label7(0)", Kind::Label, 240, 1440, 0, 0, QStringLiteral("1)  次の分数の空白部分を こたえてください。"),
         kQuestion},
        {"Label7(2)", Kind::Label, 360, 4320, 0, 0, QStringLiteral("２)  次の分数の約分をしましょう。"), kQuestion},
    };
    // Problems in index order, so that the tab (and Enter) order is the reading order.
    for (int i = 0; i < Model::kProblems; ++i)
        addProblem(defs, problems, i);
    return defs;
}

} // namespace

EqualFractionsForm::EqualFractionsForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<SpokenProblem> problems;
    addControls(drillControls(problems));
    addProblems(problems);
    // The first equal fraction's red denominator is never used at all.
    label(QStringLiteral("Label8(0)"))->hide();
    // The red answers' bars show only while there are red answers.
    ShowResultBars(this, Model::kProblems, false);
}

void EqualFractionsForm::startDrill(int level)
{
    // The score box keeps the previous score until the next Grade.
    ClearFractionCells(this, Model::kProblems);
    model_.start(level, random());
    ShowFractions(this, model_.numerators(), model_.denominators());
    for (int i = 0; i < Model::kEqualFractions; ++i)
        box(ArrayName("Text2", i))->setText(SingleText(model_.givenDenominators()[i]));
}

void EqualFractionsForm::gradeDrill()
{
    Model::Answers typed;
    for (int i = 0; i < Model::kProblems; ++i) {
        typed.numerators[i] = ReadBox(box(ArrayName("Text1", i)));
        if (Model::isReduction(i))
            typed.denominators[i] = ReadBox(box(ArrayName("Text2", i)));
    }
    const std::optional<Model::Grading> graded = model_.grade(typed);
    if (!graded)
        return; // nothing drawn to grade
    const Model::Grading& g = *graded;
    for (int i = 0; i < Model::kProblems; ++i) {
        label(ArrayName("Label6", i))->setText(SingleText(g.numerators[i]));
        if (Model::isReduction(i))
            label(ArrayName("Label8", i))->setText(SingleText(g.denominators[i]));
        markProblem(i, g.correct[i]);
    }
    ShowResultBars(this, Model::kProblems, true);
    showScore(g.score);
}

} // namespace sansu
