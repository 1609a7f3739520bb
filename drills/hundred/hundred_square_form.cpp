#include "hundred/hundred_square_form.h"

#include "frame/qt_kernel.h"

#include <QLabel>
#include <QRadioButton>
#include <vector>

namespace sansu {
namespace {

constexpr QRgb kLightYellow = 0xFFFF80;
constexpr QRgb kTypedText = 0x000040; // the boxes' text after Start

const Style kColumnNumber{.font = {Face::Gothic, 11.25, true},
                          .bg = rgb::lightGreen,
                          .align = Qt::AlignCenter,
                          .border = true};

const BoardLayout kBoard{
    .left = 1080,
    .top = 1800,
    .sideX = 480,
    .headY = 1440,
    .columnHeading = kColumnNumber,
    .rowHeading = {.font = {Face::Gothic, 11.25, true}, .bg = kLightYellow, .align = Qt::AlignCenter, .border = true},
    .corner = kColumnNumber,
    .box = {.font = {Face::Gothic, 9, true}, .bg = rgb::white, .align = Qt::AlignHCenter},
};

// The operation buttons, in the order of Operation.
const char* const kOptions[] = {"Option1", "Option2", "Option3", "Option4"};

QString openingPrompt()
{
    return QStringLiteral("はじめに たしざんか、ひきざん、か えらんでください。") + QString(18, u' ')
         + QStringLiteral("レベル\u3000を えらんで\u3000   つぎに かいし をおしてね");
}

QString cornerSign(Operation operation)
{
    switch (operation) {
    case Operation::Addition: return QStringLiteral("＋");
    case Operation::Subtraction: return QStringLiteral("－");
    case Operation::Multiplication: return QStringLiteral("×");
    case Operation::Division: break;
    }
    return QStringLiteral("÷");
}

QString startPrompt(Operation operation, int level)
{
    switch (operation) {
    case Operation::Addition: return QStringLiteral("みどり色のカズと き色のカズを たしてください。");
    case Operation::Subtraction: return QStringLiteral("みどりのカズからき色のカズを ひいてください。");
    case Operation::Multiplication: return QStringLiteral("みどり色のカズと き色のカズを かけてください。");
    case Operation::Division: break;
    }
    return level == 1 ? QStringLiteral(" わり算 、 答えだけ\u3000あまりはいらないよ！\u3000")
                      : QStringLiteral("  わり算 、答えだけ\u3000あまりはいらない！");
}

std::vector<ControlDef> formControls()
{
    const Style option{.font = {Face::Mincho, 9, true}, .bg = rgb::white};
    std::vector<ControlDef> defs =
        BoardDecoration(0, {5880, 5640}, {1680, 7560}, QStringLiteral("六年生 の 百ますゲーム"));
    const std::vector<ControlDef> own{
        {"Frame1", Kind::Frame, 7680, 2160, 1215, 2055, QStringLiteral("えらんでね"),
         {.font = {Face::Mincho, 8.25, false}, .fg = rgb::darkBlue, .bg = rgb::lightBlue}},
        {"Option1", Kind::Option, 120, 240, 975, 255, QStringLiteral("たし算"), option, "Frame1"},
        {"Option2", Kind::Option, 120, 600, 975, 255, QStringLiteral("ひき算"), option, "Frame1"},
        {"Option3", Kind::Option, 120, 1080, 975, 255, QStringLiteral("かけ算"), option, "Frame1"},
        {"Option4", Kind::Option, 120, 1560, 975, 255, QStringLiteral("わり算"), option, "Frame1"},
        {"Label3", Kind::Label, 1080, 5640, 3600, 1200, openingPrompt(),
         {.font = {Face::Mincho, 12, true}, .bg = rgb::white, .border = true}},
    };
    defs.insert(defs.end(), own.begin(), own.end());
    for (ControlDef& def : BoardControls(kBoard)) {
        if (def.name == QLatin1String("Text1(0)"))
            def.style.fg = rgb::red; // the first box shows red text until the first Start
        defs.push_back(std::move(def));
    }
    return defs;
}

} // namespace

HundredSquareForm::HundredSquareForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    addControls(formControls());
    control<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    prompt_ = label(QStringLiteral("Label3"));
    board_ = new HundredBoard(this);
    addProblems(BoardProblems(true));
}

Operation HundredSquareForm::operation() const
{
    return static_cast<Operation>(checkedOption({kOptions[0], kOptions[1], kOptions[2], kOptions[3]}));
}

QString HundredSquareForm::sheetOperation() const
{
    return control<QRadioButton>(QLatin1String(kOptions[static_cast<int>(operation())]))->text();
}

void HundredSquareForm::startDrill(int level)
{
    board_->clear(kTypedText);
    clearScore();

    const Operation op = operation();
    board_->corner()->setText(cornerSign(op));
    prompt_->setText(startPrompt(op, level));
    model_.start(op, level, random());
    for (int i = 0; i < kSize; ++i) {
        board_->columnHeading(i)->setText(SingleText(model_.columnNumbers()[i]));
        board_->rowHeading(i)->setText(SingleText(model_.rowNumbers()[i]));
    }
}

void HundredSquareForm::gradeDrill()
{
    HundredSquareModel::Typed typed;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c)
            typed[r][c] = ReadBoxUnlessEmpty(board_->box(r, c));
    }
    const std::optional<HundredSquareModel::Grading> graded = model_.grade(operation(), typed);
    if (!graded)
        return; // nothing drawn to grade
    const HundredSquareModel::Grading& g = *graded;
    board_->correctWrong(g.correct, [this](int r, int c) { return model_.cellAnswer(r, c); });
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            markProblem(r * kSize + c, g.correct[r][c]);
    showScore(g.score);
}

} // namespace sansu
