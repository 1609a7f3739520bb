#pragma once

#include "kernel/exact_number.h"

#include <vector>

namespace sansu {

// What every step of an elevator column does to the number above it.
enum class ElevatorOperation { Add, Subtract, Multiply, Divide };

// One column of an elevator: a top number and, for each step, the number
// written beside it. The pupil writes each step's result under its rule
// line, and that result is the first number of the next step.
//
// Number is float for a drill of whole numbers kept in single precision, or
// Exact for a drill of decimals, whose results must be the exact decimals a
// pupil computes by hand.
template <class Number>
struct ElevatorColumn {
    Number top{};
    std::vector<Number> operands;
};

// The running results from top to bottom, one per operand. With float each
// step is computed in double precision and stored as Single before the next
// one; on whole numbers below 2^24 this is the same as Single arithmetic.
// With Exact every step is exact. Dividing by 0 is the caller's fault.
template <class Number>
std::vector<Number> ElevatorResults(const ElevatorColumn<Number>& column, ElevatorOperation op);

} // namespace sansu
