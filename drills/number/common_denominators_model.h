#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sansu {

class RandomSource;

// Six pairs of fractions in lowest terms; fractions 2j and 2j + 1 form pair
// j. The pupil writes both fractions of a pair over their least common
// denominator; a pair scores 16 (pairs 0, 1) or 17 points (pairs 2..5) when
// all four numbers are right, and nothing otherwise.
class CommonDenominatorsModel final : public SheetModel {
public:
    static constexpr int kFractions = 12;
    static constexpr int kPairs = kFractions / 2;
    using Values = std::array<float, kFractions>;
    using Typed = std::array<double, kFractions>;

    // Two fractions written over one denominator.
    struct Pair {
        float first = 0.0f;
        float second = 0.0f;
        float denominator = 0.0f;

        friend bool operator==(const Pair&, const Pair&) = default;
    };

    struct Answers {
        Typed numerators{};
        Typed denominators{};
    };

    struct Grading {
        std::array<Pair, kPairs> expected{};
        std::array<bool, kPairs> correct{};
        std::int16_t score = 0;
    };

    // Draws N(0..11), then D(0..11): 24 draws. Each fraction is shown in
    // lowest terms.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // Grades by exact comparison against each pair over its least common
    // denominator.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;
    // The boxes in reading order: for each pair, the numerator and the
    // denominator of its first fraction, then of its second.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    static std::int16_t points(int pair) { return pair < 2 ? 16 : 17; }

    // The drawn fractions na / da and nb / db over the product of their
    // denominators, as Start keeps them.
    static Pair OverProduct(float na, float da, float nb, float db);
    // A pair brought down to its least common denominator: every factor that
    // both numerators and the denominator share is taken out.
    static Pair OverLeastCommonDenominator(const Pair& pair);

    // The shown fractions, in lowest terms.
    const Values& numerators() const { return numerators_; }
    const Values& denominators() const { return denominators_; }

private:
    Values numerators_{};
    Values denominators_{};
    std::array<Pair, kPairs> overProduct_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();

    void describe();
    static Sheet blankSheet();
};

// What the rest of the program knows of Form5's model.
extern const ModelEntry kCommonDenominatorsModel;

} // namespace sansu
