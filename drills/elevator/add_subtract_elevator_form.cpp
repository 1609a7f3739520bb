#include "elevator/add_subtract_elevator_form.h"

#include <QRadioButton>
#include <utility>

namespace sansu {
namespace {

// The right column is the left one moved 3240 twips to the right. Its signs
// are numbered from the bottom up: Label2(11) stands at its first step.
const ElevatorColumnLayout kLeft{
    .signX = 600, .numberX = 960, .lineLeft = 600, .lineRight = 2280, .boxX = 720, .resultX = 2280,
    .topNumber = 0, .firstNumber = 1, .firstSign = 0, .signStep = 1, .firstBox = 0};
const ElevatorColumnLayout kRight{
    .signX = 3840, .numberX = 4200, .lineLeft = 3840, .lineRight = 5520, .boxX = 3960, .resultX = 5520,
    .topNumber = 7, .firstNumber = 8, .firstSign = 11, .signStep = -1, .firstBox = 6};

const ElevatorDecoration kDecoration{
    .title = QStringLiteral("エレベーターたし算、ひき算"),
    .spokenTitle = QStringLiteral("エレベーターたし算《ざん》、ひき算《ざん》"),
    .instructionX = 240, .instructionW = 3600, .pictureX = 4200, .shapeX = 5640};

// The options of the model's operations, addition then subtraction, by the names it gives them.
std::vector<ControlDef> operationControls(const ModelEntry& model)
{
    auto text = [](std::u16string_view t) { return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size())); };
    auto name = [&](std::size_t op) { return text(model.operations[op]); };
    auto spoken = [&](std::size_t op) { return text(model.spokenOperations[op]); };
    const Style option{.font = {Face::Mincho, 9.75, true}, .bg = rgb::white};
    return {
        {"Frame1", Kind::Frame, 6960, 2160, 1215, 1095, QStringLiteral("えらんでね"),
         {.font = {Face::Mincho, 9, true}, .bg = rgb::lightBlue}},
        {"Option1", Kind::Option, 120, 300, 975, 255, name(0), option, "Frame1", spoken(0)},
        {"Option2", Kind::Option, 120, 660, 975, 255, name(1), option, "Frame1", spoken(1)},
    };
}

} // namespace

AddSubtractElevatorForm::AddSubtractElevatorForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : ElevatorForm(entry, kDecoration, context, parent)
{
    addControls(operationControls(entry.model));
    addControls(ElevatorColumnControls(kLeft));
    addControls(ElevatorColumnControls(kRight));
    std::vector<ProblemPlace> places = ElevatorColumnPlaces(kLeft);
    for (ProblemPlace& place : ElevatorColumnPlaces(kRight))
        places.push_back(std::move(place));
    useModel(model_, std::move(places));
    control<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
}

// The operation chosen now: Start draws it, and Grade grades the operation
// of the last Start, the one whose signs are on screen, even if the pupil
// has switched the option since.
Choice AddSubtractElevatorForm::choice() const
{
    return {.level = level(), .operation = checkedOption({"Option1", "Option2"})};
}

} // namespace sansu
