#pragma once

#include "drill_list.h"
#include "frame/drill_entry.h"

#include <QString>
#include <span>

namespace sansu {

#define SANSU_DECLARE_DRILL(name) extern const DrillEntry k##name##Drill;
SANSU_DRILLS(SANSU_DECLARE_DRILL)
#undef SANSU_DECLARE_DRILL

// Every drill in the order of the menu pages.
std::span<const DrillEntry* const> DrillCatalogue();

// The entry of the drill with that window name, or nullptr.
const DrillEntry* FindDrill(const QString& form);

} // namespace sansu
