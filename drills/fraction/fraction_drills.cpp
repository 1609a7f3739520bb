#include "fraction/fraction_drills.h"

#include "fraction/fraction_add_sub_form.h"

namespace sansu {

std::vector<WindowEntry> FractionDrills()
{
    return {
        {QStringLiteral("Form6"), [](DrillContext& c) -> QWidget* { return new FractionAddSubForm(c); }},
    };
}

} // namespace sansu
