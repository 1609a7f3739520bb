/*
 * Expands the drill list into one static table of entry addresses, in the list's order, and finds
 * a drill by scanning it for its window name.
 */
#include "drill_catalogue.h"

#include <array>

namespace sansu {

std::span<const DrillEntry* const> DrillCatalogue()
{
#define SANSU_DRILL_ADDRESS(name) &k##name##Drill,
    static const DrillEntry* const kAll[] = {SANSU_DRILLS(SANSU_DRILL_ADDRESS)};
#undef SANSU_DRILL_ADDRESS
    return kAll;
}

const DrillEntry* FindDrill(const QString& form)
{
    for (const DrillEntry* e : DrillCatalogue())
        if (e->form() == form)
            return e;
    return nullptr;
}

} // namespace sansu
