#include "elevator/elevator_form.h"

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
    if (!sheet.sections.empty())
        label(QStringLiteral("Label3"))->setText(QString::fromStdU16String(sheet.sections.front().heading));
}

} // namespace sansu
