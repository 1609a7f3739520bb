/*
 * Adds the decoration shared by the elevator windows when the form is built, and refreshes its
 * instruction label from the model's sheet whenever the problems are shown.
 */
#include "elevator/elevator_form.h"

#include "frame/spoken_reading.h"
#include "sheet/sheet_model.h"

#include <QLabel>

namespace sansu {

ElevatorForm::ElevatorForm(const DrillEntry& entry, const ElevatorDecoration& decoration, DrillContext& context,
                           QWidget* parent)
    : DrillForm(entry, context, parent)
{
    addControls(ElevatorDecorationControls(decoration));
}

void ElevatorForm::showProblems()
{
    DrillForm::showProblems();
    const Sheet& sheet = sheetModel()->sheet();
    // A sheet without sections leaves Label3 with the text it already had.
    if (!sheet.sections.empty()) {
        label(QStringLiteral("Label3"))->setText(QString::fromStdU16String(sheet.sections.front().heading));
        SetReading(label(QStringLiteral("Label3")), QString::fromStdU16String(sheet.sections.front().spoken));
    }
}

} // namespace sansu
