#pragma once

#include "ratio_geometry/twips_drawing.h"

#include <span>

namespace sansu {

// The still part of the story drill's scene: rails, the truss bridge, the
// banks, the river with its waves and the sun.
std::span<const DrawShape> StoryScenery();

// The pictures that move, each a control of its own, at their first places:
// the train's car Shape1(0) and wheels Shape2(0), Shape2(1) at the start
// position, Tama-chan's head Shape6(0) and body Shape6(1) where every swim
// begins.
struct StoryActor {
    const char* name;
    DrawShape shape;
};
std::span<const StoryActor> StoryActors();

// Where the wheels stand relative to the car.
inline constexpr double kWheelOffsets[2] = {120, 480};
inline constexpr double kCarTop = 3480;
inline constexpr double kWheelTop = 3720;
// Where the body stands relative to the head.
inline constexpr double kBodyOffset = 120;

} // namespace sansu
