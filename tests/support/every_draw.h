#pragma once

#include "hundred/applied_problem.h"

#include <QString>
#include <functional>
#include <vector>

class QFontMetrics;

namespace sansu::test {

// The whole numbers RandomInt gave, one per draw, in the order drawn.
using Draws = std::vector<int>;

// The RandomInt ranges a word problem draws from, in the order it draws.
std::vector<int> DrawRanges(const AppliedProblem& problem);

// Poses a word problem once for every combination of the whole numbers its
// draws can give (the last draw turning fastest), and hands each posing to
// `check` with the draws that made it. A posing that throws, or draws more
// or fewer numbers than the problem lists, fails the test.
void ForEveryDraw(const AppliedProblem& problem,
                  const std::function<void(const Draws& draws, const PosedProblem& posed)>& check);

// One question of the board's box (row, column) and the draws that pose it.
struct QuestionSample {
    int row = 0;
    int column = 0;
    Draws draws;
    QString question;
};

// Every box's questions, one for each set of widths its shown values take in
// a font: the space a value takes on screen depends only on those widths, so
// these stand for every draw of every box.
std::vector<QuestionSample> QuestionLayouts(const QFontMetrics& metrics);

} // namespace sansu::test
