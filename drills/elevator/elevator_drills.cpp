#include "elevator/elevator_drills.h"

namespace sansu {

std::vector<WindowEntry> ElevatorDrills()
{
    return {};
}

} // namespace sansu
