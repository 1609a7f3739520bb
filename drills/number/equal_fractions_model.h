#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sansu {

class RandomSource;

// Twelve problems on equal fractions and reduction:
//   0, 1   N over D equals ? over G, with G = m x D (enlarging)     5 points
//   2, 3   mN over mD equals ? over G, with G = D (shrinking)       5 points
//   4..11  a proper fraction whose numerator and denominator share
//          at least the factor c, to be reduced to lowest terms     10 points
// The pupil answers the missing numerator of problems 0..3 and both numbers
// of the reduced fractions; a reduction scores only with both right.
class EqualFractionsModel final : public SheetModel {
public:
    static constexpr int kProblems = 12;
    static constexpr int kEqualFractions = 4;
    using Values = std::array<float, kProblems>;
    using Typed = std::array<double, kProblems>;

    struct Answers {
        Typed numerators{};
        Typed denominators{}; // read for the reductions only
    };

    struct Grading {
        Values numerators{};   // the missing numerators, then the reduced ones
        Values denominators{}; // the reduced denominators; 0 for problems 0..3
        std::array<bool, kProblems> correct{};
        std::int16_t score = 0;
    };

    // Draws N(0..3), D(0..3), one factor m for each of problems 0..3, the
    // bases c(4..11), then for each reduction its whole w and part k:
    // 36 draws. A reduction shows (w - k) c over w c.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // Grades by exact comparison. The given denominators are not answers and
    // are never read.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;
    // The boxes in reading order: the numerator of problems 0..3, then the
    // numerator and denominator of each reduction.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    static bool isReduction(int problem) { return problem >= kEqualFractions; }
    static std::int16_t points(int problem) { return isReduction(problem) ? 10 : 5; }

    // The shown fractions, as drawn.
    const Values& numerators() const { return numerators_; }
    const Values& denominators() const { return denominators_; }
    // The denominator given in the answer of problems 0..3.
    const std::array<float, kEqualFractions>& givenDenominators() const { return given_; }

private:
    Values numerators_{};
    Values denominators_{};
    std::array<float, kEqualFractions> given_{};
    std::array<float, kEqualFractions> missing_{}; // the numerator that goes over the given denominator
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();

    void describe();
    static Sheet blankSheet();
};

// What the rest of the program knows of Form4's model.
extern const ModelEntry kEqualFractionsModel;

} // namespace sansu
