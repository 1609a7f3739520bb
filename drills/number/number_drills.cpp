#include "number/number_drills.h"

#include "number/multiples_form.h"

namespace sansu {

std::vector<WindowEntry> NumberDrills()
{
    return {
        {QStringLiteral("Form3"), [](DrillContext& c) -> QWidget* { return new MultiplesForm(c); }},
    };
}

} // namespace sansu
