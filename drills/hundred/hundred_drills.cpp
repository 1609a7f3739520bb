#include "hundred/hundred_drills.h"

#include "hundred/hundred_square_form.h"

namespace sansu {

std::vector<WindowEntry> HundredDrills()
{
    return {
        {QStringLiteral("Form15"), [](DrillContext& c) -> QWidget* { return new HundredSquareForm(c); }},
    };
}

} // namespace sansu
