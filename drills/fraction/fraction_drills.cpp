/*
 * Pairs each form name with a function that builds its window on demand.
 */
#include "fraction/fraction_drills.h"

#include "fraction/fraction_add_sub_form.h"
#include "fraction/fraction_mul_div_form.h"

namespace sansu {

std::vector<WindowEntry> FractionDrills()
{
    // A form keeps a reference to its screen, which stays valid for Form10 because
    // FractionDivisionScreen() returns a static object.
    return {
        {QStringLiteral("Form6"), [](DrillContext& c) -> QWidget* { return new FractionAddSubForm(c); }},
        {QStringLiteral("Form9"),
         [](DrillContext& c) -> QWidget* { return new FractionMulDivForm(FractionMultiplicationScreen(), c); }},
        {QStringLiteral("Form10"),
         [](DrillContext& c) -> QWidget* { return new FractionMulDivForm(FractionDivisionScreen(), c); }},
    };
}

} // namespace sansu
