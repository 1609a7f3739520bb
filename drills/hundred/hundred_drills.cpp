#include "hundred/hundred_drills.h"

namespace sansu {

std::vector<WindowEntry> HundredDrills()
{
    return {};
}

} // namespace sansu
