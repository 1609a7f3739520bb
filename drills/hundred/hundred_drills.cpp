/*
 * Pairs each hundred-square window's form name with a function that creates a new form from the
 * drill context it is given.
 */
#include "hundred/hundred_drills.h"

#include "hundred/applied_board_form.h"
#include "hundred/hundred_square_form.h"

namespace sansu {

std::vector<WindowEntry> HundredDrills()
{
    return {
        {QStringLiteral("Form15"), [](DrillContext& c) -> QWidget* { return new HundredSquareForm(c); }},
        {QStringLiteral("Form16"), [](DrillContext& c) -> QWidget* { return new AppliedBoardForm(c); }},
    };
}

} // namespace sansu
