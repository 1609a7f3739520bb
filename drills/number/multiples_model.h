#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>

namespace sansu {

class RandomSource;

// Sixteen problems on multiples and divisors:
//   0, 1    the third multiple of A                      5 points
//   2, 3    the second common multiple of A and B        5 points
//   4, 5    the second-smallest divisor of A             5 points
//   6, 7    the largest common divisor of A and B        7 points
//   8..11   the least common multiple of A and B         7 points
//   12..15  the greatest common divisor of A and B       7 points
class MultiplesModel final : public SheetModel {
public:
    static constexpr int kProblems = 16;
    using Values = std::array<float, kProblems>;
    using Answers = std::array<double, kProblems>;

    struct Grading {
        Values expected{};
        std::array<bool, kProblems> correct{};
        std::int16_t score = 0;
    };

    // Draws A(0..15), then B(2), B(3), B(6..15): 28 draws, each from 1 to
    // 9, 19 or 49 for levels 1, 2 and 3.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // Grades typed answers by exact comparison against the answers computed
    // from the drawn numbers.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    static bool hasSecondNumber(int problem) { return problem == 2 || problem == 3 || problem >= 6; }
    static int points(int problem) { return problem < 6 ? 5 : 7; }
    // The answer to a problem on the numbers a and b, both whole and at least
    // 1 as every draw is (b is unused by the one-number problems).
    static float expected(int problem, float a, float b);

    // The headings of its six runs of problems, as the window shows them,
    // with their readings in ruby marks.
    static const std::array<std::u16string_view, 6> kHeadings;

    const Values& a() const { return a_; }
    const Values& b() const { return b_; }
    void setNumbers(const Values& a, const Values& b);

private:
    void describe();

    Values a_{};
    Values b_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();

    static Sheet blankSheet();
};

extern const ModelEntry kMultiplesModel;

} // namespace sansu
