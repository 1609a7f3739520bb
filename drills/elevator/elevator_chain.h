#pragma once

#include <array>
#include <cstddef>

namespace sansu {

// What every step of an elevator column does to the number above it.
enum class ElevatorOperation { Add, Subtract, Multiply };

// One column of an elevator: a top number and, for each step, the number
// written beside it. The pupil writes each step's result under its rule
// line, and that result is the first number of the next step.
struct ElevatorColumn {
    static constexpr std::size_t kSteps = 6;

    float top = 0.0f;
    std::array<float, kSteps> operands{};
};

// The six running results from top to bottom. Each step is computed in double
// precision and stored as Single before the next one; on whole numbers below
// 2^24 this is the same as Single arithmetic.
std::array<float, ElevatorColumn::kSteps> ElevatorResults(const ElevatorColumn& column, ElevatorOperation op);

} // namespace sansu
