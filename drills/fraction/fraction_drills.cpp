#include "fraction/fraction_drills.h"

namespace sansu {

std::vector<WindowEntry> FractionDrills()
{
    return {};
}

} // namespace sansu
