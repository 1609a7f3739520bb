#pragma once

#include "frame/navigator.h"

#include <vector>

namespace sansu {

// The windows of the number drills, for the registry.
std::vector<WindowEntry> NumberDrills();

} // namespace sansu
