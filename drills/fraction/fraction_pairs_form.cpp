#include "fraction/fraction_pairs_form.h"

#include "fraction/fraction_layout.h"
#include "frame/line_control.h"
#include "frame/spoken_reading.h"

#include <QLabel>
#include <utility>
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

// The design names of the controls, by role.
QString numerator(int term) { return ArrayName("Label1", term); }
QString denominator(int term) { return ArrayName("Label2", term); }
QString wholeBox(int problem) { return ArrayName("Text2", problem); }
QString redWhole(int problem) { return ArrayName("Label3", problem); }
QString cell(int index) { return ArrayName("Text1", index); }
QString redCell(int index) { return ArrayName("Label9", index); }
const QString kPrompt = QStringLiteral("Label10");

void addProblem(std::vector<ControlDef>& defs, std::vector<ProblemPlace>& places, int k, const QString& sign,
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
        AppendControls(defs, FractionControls({numerator(x + side), denominator(x + side)}, Kind::Label, term,
                                              kFractionTerm));
    }
    const int signY = bar - kSignH / 2;
    defs.push_back({ArrayName("Label6", SignLabelIndex(k)), Kind::Label, kSignX, signY, kSignW, kSignH, sign,
                    kFractionSign});
    defs.push_back({ArrayName("Label6", SignLabelIndex(k) + 1), Kind::Label, kEqualsX, signY, kEqualsW, kSignH,
                    QStringLiteral("＝"), kFractionSign});

    // Reading order, which is also the tab and Enter order: whole part, then the fraction.
    defs.push_back(
        {wholeBox(k), Kind::Answer, kWholeBoxX, top + kWholeBoxDrop, kWholeBoxW, kWholeBoxH, {}, kFractionBox});
    const FractionPlace answer{.x = kAnswerX,
                               .numeratorY = top,
                               .denominatorY = top + kAnswerDenominatorDrop,
                               .w = kAnswerW,
                               .h = kAnswerH,
                               .barX = kAnswerX,
                               .barY = top + kAnswerH,
                               .barW = kAnswerBarW};
    AppendControls(defs, FractionControls({cell(x), cell(y)}, Kind::Answer, answer, kFractionBox));

    defs.push_back({redWhole(k), Kind::Label, wholeResultX, top + kWholeResultDrop, kWholeResultW, kNumberH, {},
                    kFractionResult});
    const FractionPlace result{.x = kResultX,
                               .numeratorY = top,
                               .denominatorY = top + kDenominatorDrop,
                               .w = kResultW,
                               .h = kNumberH,
                               .barX = kResultX + kResultBarIndent,
                               .barY = bar,
                               .barW = kResultW - 2 * kResultBarIndent};
    AppendControls(defs, FractionControls({redCell(x), redCell(y)}, Kind::Label, result, kFractionResult));

    // The pieces as the model gives them: a fraction, the sign (its label
    // keeps the text it is made with), a fraction.
    places.push_back({.pieces = {{{}, numerator(x), denominator(x)}, {}, {{}, numerator(y), denominator(y)}},
                      .answers = {{wholeBox(k), redWhole(k)}, {cell(x), redCell(x)}, {cell(y), redCell(y)}}});
}

std::vector<ControlDef> drillControls(Model::Operation operation, const FractionPairsLook& look,
                                      std::vector<ProblemPlace>& places)
{
    std::vector<ControlDef> defs{
        {"Label6(6)", Kind::Label, 360, 120, 0, 0, look.title, {.font = {Face::Mincho, 12, true}, .autoSize = true}, {},
         look.spokenTitle},
        {"Line1", Kind::Line, 120, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line2", Kind::Line, 120, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Shape1", Kind::Shape, 7440, 4560, 1335, 735, {}, {.fg = rgb::red}},
        {"Image1", Kind::Picture, 5760, 1080, 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {kPrompt, Kind::Label, 240, 1200, look.promptWidth, 735, look.prompt,
         {.font = {Face::Gothic, 9.75, true}, .bg = rgb::white, .align = Qt::AlignLeft | Qt::AlignVCenter,
          .border = true}},
    };
    for (int k = 0; k < Model::kProblems; ++k)
        addProblem(defs, places, k, SheetText(Model::sign(operation)), look.wholeResultX);
    return defs;
}

} // namespace

FractionPairsForm::FractionPairsForm(const DrillEntry& entry, std::unique_ptr<FractionPairsModel> model,
                                     const FractionPairsLook& look, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
    , model_(std::move(model))
{
    std::vector<ProblemPlace> places;
    addControls(drillControls(model_->operation(), look, places));
    useModel(*model_, std::move(places));
    for (int x = 0; x < Model::kTerms; x += 2)
        ShowLine(control(FractionBarName(redCell(x))), false);
}

// Start empties the score box too, shows again every red label the last
// Grade hid and hides the red bars, which belong to red fractions only Grade
// writes. Once the problems are there, the prompt asks what the sheet asks.
void FractionPairsForm::startDrill(int level)
{
    DrillForm::startDrill(level);
    clearScore();
    for (int i = 0; i < Model::kTerms; ++i)
        label(redCell(i))->show();
    for (int k = 0; k < Model::kProblems; ++k) {
        label(redWhole(k))->show();
        ShowLine(control(FractionBarName(redCell(2 * k))), false);
    }
    if (const std::vector<Section>& sections = model_->sheet().sections; !sections.empty()) {
        label(kPrompt)->setText(QString::fromStdU16String(sections.front().heading));
        SetReading(label(kPrompt), QString::fromStdU16String(sections.front().spoken));
    }
}

// A part Grade shows nothing for is hidden: a whole part of 0, the fraction
// of a whole-number result (0 over 0), with its red bar. Its label still
// receives its 0, and stays hidden until the next Start.
void FractionPairsForm::showCorrections()
{
    DrillForm::showCorrections();
    const Sheet& sheet = model_->sheet();
    const auto hideZero = [this](const QString& name) {
        label(name)->setText(QStringLiteral("0"));
        label(name)->hide();
    };
    for (int k = 0; k < Model::kProblems; ++k) {
        const std::vector<Answer>& answers = sheet.problems[static_cast<std::size_t>(k)].answers;
        if (answers[0].expected.empty())
            hideZero(redWhole(k));
        if (answers[1].expected.empty()) {
            hideZero(redCell(2 * k));
            hideZero(redCell(2 * k + 1));
        }
        ShowLine(control(FractionBarName(redCell(2 * k))), label(redCell(2 * k))->isVisibleTo(this));
    }
}

} // namespace sansu
