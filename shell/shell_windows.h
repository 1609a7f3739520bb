#pragma once

#include "frame/navigator.h"

#include <vector>

namespace sansu {

class Program;

// The shell's windows (splash, sign-in, menu pages, guide page), for the registry.
std::vector<WindowEntry> ShellWindows(Program& program);

} // namespace sansu
