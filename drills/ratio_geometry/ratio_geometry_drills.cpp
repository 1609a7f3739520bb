#include "ratio_geometry/ratio_geometry_drills.h"

namespace sansu {

std::vector<WindowEntry> RatioGeometryDrills()
{
    return {};
}

} // namespace sansu
