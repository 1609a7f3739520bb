#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sansu {

// One answer box of an elevator drill as Grade sees it.
struct ElevatorItem {
    std::optional<float> expected; // absent: cannot be computed, always wrong
    std::int16_t points = 0;
    // The item earns its points only when the box above it is right too (the
    // last step of a subtraction column, whose result 0 an empty box matches).
    bool withPrevious = false;
};

struct ElevatorGrading {
    std::vector<std::optional<float>> expected;
    std::vector<bool> correct; // the item earned its points
    std::int16_t score = 0;
};

// Compares each typed answer with its item by the exact comparison and adds
// the points of the items that earn them. `typed` holds one answer per item.
ElevatorGrading GradeElevator(std::span<const ElevatorItem> items, std::span<const double> typed);

} // namespace sansu
