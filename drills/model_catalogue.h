#pragma once

#include "drill_list.h"
#include "sheet/sheet_model.h"

#include <span>

namespace sansu {

#define SANSU_DECLARE_MODEL(name) extern const ModelEntry k##name##Model;
SANSU_DRILLS(SANSU_DECLARE_MODEL)
#undef SANSU_DECLARE_MODEL

// The model of every drill, in the order of the menu pages, without a window.
std::span<const ModelEntry* const> ModelCatalogue();

} // namespace sansu
