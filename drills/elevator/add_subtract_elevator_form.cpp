#include "elevator/add_subtract_elevator_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace sansu {
namespace {

using Model = AddSubtractElevatorModel;
using Side = Model::Side;

constexpr int kNumbers = 14; // Label1(0..13): a top number and six steps per column

// The right column is the left one moved 3240 twips to the right. Its signs
// are numbered from the bottom up: Label2(11) stands at its first step.
const ElevatorColumnLayout kLeft{
    .signX = 600, .numberX = 960, .lineLeft = 600, .lineRight = 2280, .boxX = 720, .resultX = 2280,
    .topNumber = 0, .firstNumber = 1, .firstSign = 0, .signStep = 1, .firstBox = 0,
    .spoken = QStringLiteral("ひだり")};
const ElevatorColumnLayout kRight{
    .signX = 3840, .numberX = 4200, .lineLeft = 3840, .lineRight = 5520, .boxX = 3960, .resultX = 5520,
    .topNumber = 7, .firstNumber = 8, .firstSign = 11, .signStep = -1, .firstBox = 6,
    .spoken = QStringLiteral("みぎ")};

const ElevatorDecoration kDecoration{
    .title = QStringLiteral("エレベーターたし算、ひき算"),
    .instructionX = 240, .instructionW = 3600, .pictureX = 4200, .shapeX = 5640};

std::vector<ControlDef> operationControls()
{
    const Style option{.font = {Face::Mincho, 9.75, true}, .bg = rgb::white};
    return {
        {"Frame1", Kind::Frame, 6960, 2160, 1215, 1095, QStringLiteral("えらんでね"),
         {.font = {Face::Mincho, 9, true}, .bg = rgb::lightBlue}},
        {"Option1", Kind::Option, 120, 300, 975, 255, QStringLiteral("たし算"), option, "Frame1"},
        {"Option2", Kind::Option, 120, 660, 975, 255, QStringLiteral("ひき算"), option, "Frame1"},
    };
}

const QString& signText(ElevatorOperation op)
{
    static const QString plus = QStringLiteral("＋");
    static const QString minus = QStringLiteral("－");
    return op == ElevatorOperation::Subtract ? minus : plus;
}

} // namespace

AddSubtractElevatorForm::AddSubtractElevatorForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : ElevatorForm(entry, kDecoration, kNumbers, Model::kResults, context, parent)
{
    addControls(operationControls());
    addControls(ElevatorColumnControls(kLeft));
    addControls(ElevatorColumnControls(kRight));
    addProblems(ElevatorColumnProblems(kLeft));
    addProblems(ElevatorColumnProblems(kRight));
    control<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
}

ElevatorOperation AddSubtractElevatorForm::selectedOperation() const
{
    return checkedOption({"Option1", "Option2"}) == 1 ? ElevatorOperation::Subtract : ElevatorOperation::Add;
}

QString AddSubtractElevatorForm::sheetOperation() const
{
    const bool subtract = model_.operation() == ElevatorOperation::Subtract;
    return control<QRadioButton>(subtract ? QStringLiteral("Option2") : QStringLiteral("Option1"))->text();
}

void AddSubtractElevatorForm::startDrill(int level)
{
    // The score box keeps the previous score until the next Grade.
    clearColumns();

    const ElevatorOperation op = selectedOperation();
    for (int i = 0; i < Model::kResults; ++i)
        label(ArrayName("Label2", i))->setText(signText(op));

    model_.start(op, level, random());
    for (const ElevatorColumnLayout* column : {&kLeft, &kRight}) {
        const Side side = column == &kLeft ? Side::Left : Side::Right;
        showNumber(column->topNumber, model_.top(side));
        for (int s = 0; s < column->steps; ++s)
            showNumber(column->firstNumber + s, model_.step(side));
    }
}

void AddSubtractElevatorForm::gradeDrill()
{
    // The model grades the operation of the last Start, the one whose signs
    // are on screen, even if the pupil has switched the option since.
    if (const auto graded = model_.grade(readAnswers<Model::Answers>()))
        showGrading(*graded);
}

} // namespace sansu
