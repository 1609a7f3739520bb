/*
 * Puts the hundred-square window together and joins its board to its model. The constructor makes
 * the controls from one list, wraps the board's share of them in a HundredBoard and hands the
 * model over with the places of its problems. From then on the form reads the model's sheet:
 * startDrill shows the instruction of the new sheet, and showCorrections passes the graded sheet
 * to the board. The operation is not stored; it is read from the option buttons whenever it is
 * asked for.
 */
#include "hundred/hundred_square_form.h"

#include "frame/spoken_reading.h"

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

QString fromView(std::u16string_view text)
{
    // The length is passed because a string view need not end in a null character.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// An operation's button, captioned with the operation's name.
ControlDef operationOption(Operation operation, int y)
{
    const Style option{.font = {Face::Mincho, 9, true}, .bg = rgb::white};
    // The operation's value picks the button name, the caption and the spoken caption, so
    // kOptions, kOperations and kSpokenOperations must keep one common order.
    const int i = static_cast<int>(operation);
    return {kOptions[i], Kind::Option, 120, y, 975, 255, fromView(HundredSquareModel::kOperations[i]), option, "Frame1",
            fromView(HundredSquareModel::kSpokenOperations[i])};
}

std::vector<ControlDef> formControls()
{
    std::vector<ControlDef> defs =
        BoardDecoration(0, {5880, 5640}, {1680, 7560}, QStringLiteral("六年生 の 百ますゲーム"),
                        QStringLiteral("六年生《ろくねんせい》 の 百《ひゃく》ますゲーム"));
    const std::vector<ControlDef> own{
        {"Frame1", Kind::Frame, 7680, 2160, 1215, 2055, QStringLiteral("えらんでね"),
         {.font = {Face::Mincho, 8.25, false}, .fg = rgb::darkBlue, .bg = rgb::lightBlue}},
        operationOption(Operation::Addition, 240),
        operationOption(Operation::Subtraction, 600),
        operationOption(Operation::Multiplication, 1080),
        operationOption(Operation::Division, 1560),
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
    // The controls come first, because the option button, the prompt and the board's boxes are
    // then looked up by name.
    addControls(formControls());
    // One operation is chosen from the outset, so operation() has a checked button to find before
    // the pupil touches the options.
    control<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    prompt_ = label(QStringLiteral("Label3"));
    board_ = new HundredBoard(this);
    useModel(model_, BoardPlaces(true));
}

Operation HundredSquareForm::operation() const
{
    // The place of the checked button in this list becomes the Operation, so the second button
    // means Subtraction.
    return static_cast<Operation>(checkedOption({kOptions[0], kOptions[1], kOptions[2], kOptions[3]}));
}

Choice HundredSquareForm::choice() const { return {.level = level(), .operation = static_cast<int>(operation())}; }

void HundredSquareForm::startDrill(int level)
{
    // The base goes first: the heading and the reading used further on belong to the sheet that
    // starting the drill fills in.
    DrillForm::startDrill(level);
    // Also takes away the red that the last corrections, or the first box's design, left in the
    // boxes.
    board_->setTextColour(kTypedText);
    clearScore();
    prompt_->setText(fromView(model_.sheet().sections.front().heading));
    SetReading(prompt_, fromView(model_.sheet().sections.front().spoken));
}

// Relies on the marks and expected answers that the model's grade wrote into the sheet.
void HundredSquareForm::showCorrections() { board_->correctWrong(model_.sheet()); }

} // namespace sansu
