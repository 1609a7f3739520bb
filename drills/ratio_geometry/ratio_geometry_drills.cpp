/*
 * Pairs each window name of this family with a function that builds its form; no form exists until
 * that function is called with a context, and each call makes a new one.
 */
#include "ratio_geometry/ratio_geometry_drills.h"

#include "ratio_geometry/geometry_form.h"
#include "ratio_geometry/ratio_proportion_form.h"
#include "ratio_geometry/story_form.h"

namespace sansu {

std::vector<WindowEntry> RatioGeometryDrills()
{
    return {
        {QStringLiteral("Form11"), [](DrillContext& c) -> QWidget* { return new RatioProportionForm(c); }},
        {QStringLiteral("Form12"), [](DrillContext& c) -> QWidget* { return new GeometryForm(c); }},
        {QStringLiteral("Form13"), [](DrillContext& c) -> QWidget* { return new StoryForm(c); }},
    };
}

} // namespace sansu
