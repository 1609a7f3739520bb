/*
 * Pairs each number drill's window name with a function that creates its form, so listing the
 * drills builds no window until one of those functions is called.
 */
#include "number/number_drills.h"

#include "number/common_denominators_form.h"
#include "number/equal_fractions_form.h"
#include "number/multiples_form.h"

namespace sansu {

std::vector<WindowEntry> NumberDrills()
{
    return {
        {QStringLiteral("Form3"), [](DrillContext& c) -> QWidget* { return new MultiplesForm(c); }},
        {QStringLiteral("Form4"), [](DrillContext& c) -> QWidget* { return new EqualFractionsForm(c); }},
        {QStringLiteral("Form5"), [](DrillContext& c) -> QWidget* { return new CommonDenominatorsForm(c); }},
    };
}

} // namespace sansu
