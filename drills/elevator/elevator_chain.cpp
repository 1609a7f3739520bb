#include "elevator/elevator_chain.h"

namespace sansu {

std::array<float, ElevatorColumn::kSteps> ElevatorResults(const ElevatorColumn& column, ElevatorOperation op)
{
    std::array<float, ElevatorColumn::kSteps> results{};
    float above = column.top;
    for (std::size_t s = 0; s < ElevatorColumn::kSteps; ++s) {
        const double a = above;
        const double b = column.operands[s];
        double r = 0.0;
        switch (op) {
        case ElevatorOperation::Add: r = a + b; break;
        case ElevatorOperation::Subtract: r = a - b; break;
        case ElevatorOperation::Multiply: r = a * b; break;
        }
        results[s] = static_cast<float>(r);
        above = results[s];
    }
    return results;
}

} // namespace sansu
