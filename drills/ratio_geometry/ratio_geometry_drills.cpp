#include "ratio_geometry/ratio_geometry_drills.h"

#include "ratio_geometry/ratio_proportion_form.h"

namespace sansu {

std::vector<WindowEntry> RatioGeometryDrills()
{
    return {
        {QStringLiteral("Form11"), [](DrillContext& c) -> QWidget* { return new RatioProportionForm(c); }},
    };
}

} // namespace sansu
