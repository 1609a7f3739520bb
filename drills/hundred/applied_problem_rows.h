#pragma once

// For the files that hold the table of word problems, two board rows each.
#include "hundred/applied_problem.h"

#include <span>

// A formula over the problem's numbers A and B, written as the problem
// states it: F(A * B / 100). Decimal constants are written 3.14_x.
#define F(expr) [](const Num& A, const Num& B) -> Num { (void)A; (void)B; return expr; }

namespace sansu {

std::span<const AppliedProblem, 20> AppliedProblemsRows1To2();
std::span<const AppliedProblem, 20> AppliedProblemsRows3To4();
std::span<const AppliedProblem, 20> AppliedProblemsRows5To6();
std::span<const AppliedProblem, 20> AppliedProblemsRows7To8();
std::span<const AppliedProblem, 20> AppliedProblemsRows9To10();

} // namespace sansu
