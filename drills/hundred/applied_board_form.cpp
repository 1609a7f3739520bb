#include "hundred/applied_board_form.h"

#include "frame/spoken_reading.h"
#include "hundred/board_sheet.h"
#include "hundred/hundred_board.h"

#include <QLabel>

namespace sansu {
namespace {

constexpr QRgb kBoxBlue = 0xC0FFFF;
constexpr QRgb kTypedText = 0x000040; // the boxes' text after Start

const Style kHeading{.font = {Face::Gothic, 14.25, true}, .align = Qt::AlignCenter};

const BoardLayout kBoard{
    .left = 1200,
    .top = 1560,
    .sideX = 600,
    .headY = 1200,
    .columnHeading = kHeading,
    .rowHeading = kHeading,
    .corner = {.font = {Face::Gothic, 15.75, true}, .align = Qt::AlignCenter},
    .box = {.font = {Face::Gothic, 9, true}, .bg = kBoxBlue, .align = Qt::AlignHCenter},
};

// The few controls of the board whose size differs from their neighbours'.
struct Size {
    const char* name;
    int w, h;
};
constexpr Size kOddSizes[] = {
    {"Label1(3)", 735, 375}, {"Label2(7)", 615, 495}, {"Label2(9)", 615, 495}, {"Text2(4)", 615, 405},
    {"Text2(7)", 600, 405},  {"Text9(6)", 600, 405},  {"Text7(0)", 600, 375},
};

QString openingText() { return QStringLiteral(" スタート をおしてね ！"); }

// What the keys do that do what a click on a box does.
const QString kStartSpoken =
    QStringLiteral("あおい はこを おすか、 タブか やじるしの キーで えらぶと、 もんだいが でます。 このはこに こたえてね！");

QString startText()
{
    return QStringLiteral("あおい はこを\u3000おすともんだいが\u3000でます、     このはこに\u3000こたえてね！");
}

// The question area is 960 twips taller than its neighbours would leave it,
// so that the longest question (eight lines) fits without clipping; the
// Grade button, the score box and the small squares stand below it instead.
constexpr int kQuestionHeight = 2520;

std::vector<ControlDef> formControls()
{
    std::vector<ControlDef> defs =
        BoardDecoration(120, {6000, 5400}, {1800, 8160}, QStringLiteral("6年生 の 百ます\u3000応用問題"),
                        QStringLiteral("6年生《ねんせい》 の 百《ひゃく》ます\u3000応用《おうよう》問題《もんだい》"));
    defs.push_back({"Label3", Kind::Label, 1200, 5280, 4200, kQuestionHeight, openingText(),
                    {.font = {Face::Mincho, 9.75, true}, .fg = rgb::red, .bg = rgb::white, .border = true}});
    for (ControlDef& def : BoardControls(kBoard)) {
        for (const Size& s : kOddSizes) {
            if (def.name == QLatin1String(s.name)) {
                def.w = s.w;
                def.h = s.h;
            }
        }
        defs.push_back(std::move(def));
    }
    return defs;
}

} // namespace

AppliedBoardForm::AppliedBoardForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
{
    addControls(formControls());
    question_ = label(QStringLiteral("Label3"));
    board_ = new HundredBoard(this);
    useModel(model_, BoardPlaces(false));
    connect(board_, &HundredBoard::boxClicked, this, &AppliedBoardForm::pose);
    connect(board_, &HundredBoard::boxReached, this, &AppliedBoardForm::reach);
}

void AppliedBoardForm::startDrill(int level)
{
    DrillForm::startDrill(level);
    board_->setTextColour(kTypedText);
    clearScore();
    board_->corner()->clear();
    question_->setText(startText());
    // Tab and the arrow keys ask too: a pupil with the keyboard is told so.
    question_->setAccessibleName(kStartSpoken);
    for (int i = 0; i < kSize; ++i)
        board_->columnHeading(i)->setText(QString::number(i));
    for (int i = 0; i < kSize; ++i)
        board_->rowHeading(i)->setText(QString::number(i));
    // The keyboard lands in the first box: from the keyboard, that is the
    // box's arrival, which asks its question (the mouse asks by a click).
    if (startedFromKeyboard())
        pose(0, 0);
}

// The question is shown whole in the question area; a screen reader reads it
// as the box's description.
void AppliedBoardForm::pose(int row, int column)
{
    model_.pose(row, column, random());
    ShowSentence(question_, model_.sheet().problems[static_cast<std::size_t>(BoardProblem(row, column))]);
    describeSheet();
}

// A box reached with the keyboard asks its question as a click does, once:
// coming back to it shows the same question again, with the same numbers.
void AppliedBoardForm::reach(int row, int column)
{
    if (!started())
        return;
    if (model_.isPosed(row, column))
        ShowSentence(question_, model_.sheet().problems[static_cast<std::size_t>(BoardProblem(row, column))]);
    else
        pose(row, column);
}

void AppliedBoardForm::showCorrections() { board_->correctWrong(model_.sheet()); }

} // namespace sansu
