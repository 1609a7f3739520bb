#pragma once

#include "frame/control_def.h"

#include <span>

namespace sansu {

// The welcome text, topic titles (Label2) and descriptions (Label4) of the
// first and second menu pages.
std::span<const ControlDef> FirstPageTexts();
std::span<const ControlDef> SecondPageTexts();

} // namespace sansu
