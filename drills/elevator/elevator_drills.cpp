/*
 * Lists the elevator windows by form name, each with a function that builds its form on demand. No
 * parent is passed, so whoever calls the function must take charge of the widget.
 */
#include "elevator/elevator_drills.h"

#include "elevator/add_subtract_elevator_form.h"
#include "elevator/multiply_divide_elevator_form.h"

namespace sansu {

std::vector<WindowEntry> ElevatorDrills()
{
    return {
        {QStringLiteral("Form14"), [](DrillContext& c) -> QWidget* { return new AddSubtractElevatorForm(c); }},
        {QStringLiteral("Form17"), [](DrillContext& c) -> QWidget* { return new MultiplyDivideElevatorForm(c); }},
    };
}

} // namespace sansu
