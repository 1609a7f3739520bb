#pragma once

#include "ratio_geometry/twips_drawing.h"

#include <span>

namespace sansu {

// The five figures of the geometry drill with their dimension lines and
// dimension letters, as one drawing (the titled labels are controls).
std::span<const DrawShape> GeometryFigures();

} // namespace sansu
