#pragma once

#include "kernel/exact_number.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sansu {

// One answer box of an elevator drill as Grade sees it: its expected result
// (float or Exact, as in ElevatorColumn) and what a right answer earns.
template <class Number>
struct ElevatorItem {
    Number expected{};
    std::int16_t points = 0;
    // The item earns its points only when the box above it is right too (the
    // last step of a subtraction column, whose result 0 an empty box matches).
    bool withPrevious = false;
};

template <class Number>
struct ElevatorGrading {
    std::vector<Number> expected;
    std::vector<bool> correct; // the item earned its points
    std::int16_t score = 0;
};

// Compares each typed answer with its item and adds the points of the items
// that earn them. `typed` holds one answer per item. A Single result is
// compared with the answer read in double precision by the exact comparison
// (the Single widened without change); an Exact result with the answer read
// exactly, so that 4.6 and 4.60 are both 23/5 and 4.5999999 is not.
ElevatorGrading<float> GradeElevator(std::span<const ElevatorItem<float>> items, std::span<const double> typed);
ElevatorGrading<Exact> GradeElevator(std::span<const ElevatorItem<Exact>> items, std::span<const Exact> typed);

} // namespace sansu
