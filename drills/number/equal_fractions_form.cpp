#include "number/equal_fractions_form.h"

#include "fraction/fraction_layout.h"
#include "number/fraction_cells.h"

#include <QLabel>
#include <utility>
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

QString shown(const std::u16string& text) { return QString::fromStdU16String(text); }

// The "＝" between the shown fraction and the answer of problem i.
QString equalsSign(int i) { return ArrayName("Label3", i); }

void addProblem(std::vector<ControlDef>& defs, const Sheet& sheet, std::vector<ProblemPlace>& places, int i)
{
    const Columns& c = kColumns[i];
    const int top = kRowTops[i / 2];
    const int bottom = top + kDenominatorDrop;
    const int bar = top + kBarDrop;

    append(defs, FractionControls({ShownNumerator(i), ShownDenominator(i)}, Kind::Label,
                                  {c.shown, top, bottom, kCellWidth, kCellHeight, c.shown, bar, kShownBarWidth},
                                  kNumber));
    defs.push_back({equalsSign(i), Kind::Label, c.equals, bar - kEqualsSize / 2, kEqualsSize, kEqualsSize,
                    QStringLiteral("＝"), kEquals});

    std::vector<ControlDef> answer =
        FractionControls({AnswerNumerator(i), AnswerDenominator(i)}, Kind::Answer,
                         {c.answer, top - kBoxRaise, bottom - kBoxRaise, kCellWidth, kBoxHeight, c.answer, bar,
                          kAnswerBarWidth},
                         kAnswer);
    // The pieces as the model gives them: the shown fraction, then for a
    // reduction what is asked (said only), for an equal fraction "＝" and the
    // pupil's numerator over the given denominator.
    ProblemPlace place{.pieces = {ShownFractionPlace(i)},
                       .answers = {{AnswerNumerator(i), RedNumerator(i)}}};
    if (Model::isReduction(i)) {
        place.answers.push_back({AnswerDenominator(i), RedDenominator(i)});
    } else {
        // The denominator of an equal fraction is given: a borderless box that
        // Tab and Enter pass by.
        answer.back().kind = Kind::Given;
        answer.back().spoken = shown(sheet.problems[static_cast<std::size_t>(i)].title) + QStringLiteral(" ぶんぼ");
        place.pieces.push_back({equalsSign(i)});
        place.pieces.push_back({.denominator = AnswerDenominator(i)});
    }
    places.push_back(std::move(place));
    append(defs, answer);

    // Only a reduced fraction has a red denominator, and so a bar of its own.
    const int resultBar = Model::isReduction(i) ? kResultWidth - 2 * kResultBarIndent : 0;
    append(defs, FractionControls({RedNumerator(i), RedDenominator(i)}, Kind::Label,
                                  {c.result, top, bottom, kResultWidth, kCellHeight, c.result + kResultBarIndent, bar,
                                   resultBar},
                                  kResult));
}

// The window's controls, named and headed as the model's sheet before the first Start.
std::vector<ControlDef> drillControls(const Sheet& sheet, std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6(12)", Kind::Label, 360, 120, 3975, 255, QStringLiteral("６年生   等しい分数、 約分の計算"),
         {.font = {Face::Mincho, 12, true}}, {},
         QStringLiteral("６年生《ねんせい》   等《ひと》しい分数《ぶんすう》、 約分《やくぶん》の計算《けいさん》")},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, 7320, 0, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Label7(0)", Kind::Label, 240, 1440, 0, 0, shown(sheet.sections[0].heading), kQuestion, {},
         shown(sheet.sections[0].spoken)},
        {"Label7(2)", Kind::Label, 360, 4320, 0, 0, shown(sheet.sections[1].heading), kQuestion, {},
         shown(sheet.sections[1].spoken)},
    };
    // Problems in index order, so that the tab (and Enter) order is the reading order.
    for (int i = 0; i < Model::kProblems; ++i)
        addProblem(defs, sheet, places, i);
    return defs;
}

} // namespace

EqualFractionsForm::EqualFractionsForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    std::vector<ProblemPlace> places;
    addControls(drillControls(model_.sheet(), places));
    useModel(model_, std::move(places));
    // The first equal fraction's red denominator is never used at all.
    label(RedDenominator(0))->hide();
    // The red answers' bars show only while there are red answers.
    ShowResultBars(this, Model::kProblems, false);
}

void EqualFractionsForm::startDrill(int level)
{
    DrillForm::startDrill(level);
    ShowResultBars(this, Model::kProblems, false);
}

void EqualFractionsForm::gradeDrill()
{
    DrillForm::gradeDrill();
    ShowResultBars(this, Model::kProblems, true);
}

} // namespace sansu
