#include "elevator/elevator_drills.h"

#include "elevator/add_subtract_elevator_form.h"

namespace sansu {

std::vector<WindowEntry> ElevatorDrills()
{
    return {
        {QStringLiteral("Form14"), [](DrillContext& c) -> QWidget* { return new AddSubtractElevatorForm(c); }},
    };
}

} // namespace sansu
