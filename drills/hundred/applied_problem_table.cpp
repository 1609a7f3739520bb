#include "hundred/applied_problem_rows.h"

#include <array>
#include <cstdlib>

namespace sansu {

const AppliedProblem& AppliedProblemAt(int row, int column)
{
    static const std::array<std::span<const AppliedProblem, 20>, 5> kPairs = {
        AppliedProblemsRows1To2(), AppliedProblemsRows3To4(), AppliedProblemsRows5To6(),
        AppliedProblemsRows7To8(), AppliedProblemsRows9To10(),
    };
    if (row < 0 || row >= 10 || column < 0 || column >= 10)
        std::abort(); // a programming error: the board has ten rows of ten
    return kPairs[static_cast<std::size_t>(row / 2)][static_cast<std::size_t>(row % 2 * 10 + column)];
}

} // namespace sansu
