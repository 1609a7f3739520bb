#pragma once

#include "frame/navigator.h"

#include <vector>

namespace sansu {

// The windows of this family of drills, for the registry.
std::vector<WindowEntry> RatioGeometryDrills();

} // namespace sansu
