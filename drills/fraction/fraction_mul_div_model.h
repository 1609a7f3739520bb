#pragma once

#include "sheet/sheet_model.h"

#include "fraction/mixed_number.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

class RandomSource;

// Which of the two drills a model serves. Both draw the same numbers and
// grade the same way; only the second fraction of each problem means
// something else: a factor, or the reciprocal of the divisor shown.
enum class MulDivOperation { Multiply, Divide };

// Five products (or quotients) of two fractions. Fractions 2p and 2p + 1
// form problem p (p = 0..4). Every fraction is a whole number of tenths t
// shown unreduced as N over D, with D a multiple of 10 and N = t x D / 10;
// in problems 2 and 4 the first fraction has a whole part w before it. A
// divisor is shown upside down, as D over N, so dividing by it is
// multiplying by t tenths: both drills grade the product
// (10 w + t(2p)) x t(2p + 1) in hundredths.
class FractionMulDivModel final : public SheetModel {
public:
    static constexpr int kFractions = 10;
    static constexpr int kProblems = 5;
    static constexpr int kMixed = 2;
    // The mixed-number problems weigh more; a perfect sheet is 100.
    static constexpr std::array<std::int16_t, kProblems> kPoints{16, 16, 26, 16, 26};

    struct Answers {
        std::array<double, kFractions> cells{}; // numerator 2p over denominator 2p + 1
        std::array<double, kProblems> wholes{}; // the whole-number box of each problem
    };

    struct Grading {
        // Each result as a whole number and a proper fraction in lowest
        // terms; a whole-number result has no fraction part (0 over 0).
        std::array<MixedNumber, kProblems> expected{};
        std::array<bool, kProblems> correct{};
        std::int16_t score = 0;
    };

    explicit FractionMulDivModel(MulDivOperation operation);

    // Draws t(0..9), then D(0..9), then the two whole parts: 22 draws. t is
    // 1..5 at level 1 and 1..9 above; D is 10 to 90, 490 or 990 in tens for
    // levels 1, 2 and 3; a whole part is 1..9 at every level.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // Only problems 2 and 4 grade their whole-number box: the others multiply
    // two fractions below one, so their result never reaches one.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;
    // The boxes in reading order: per problem the whole part (read in
    // problems 2 and 4 only), the numerator and the denominator.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    // The sign between the two fractions, as the window shows it.
    static std::u16string_view sign(MulDivOperation operation)
    {
        return operation == MulDivOperation::Multiply ? u"×" : u"÷";
    }

    // The result of problem p counted in hundredths.
    std::int32_t hundredths(int problem) const;

    static bool isMixed(int problem) { return problem == 2 || problem == 4; }
    // The whole part of problem p's first fraction (0 when it has none).
    std::int32_t mixedWhole(int problem) const;

    MulDivOperation operation() const { return operation_; }
    const std::array<std::int32_t, kFractions>& tenths() const { return tenths_; }
    const std::array<std::int32_t, kFractions>& denominators() const { return denominators_; }
    const std::array<std::int32_t, kFractions>& numerators() const { return numerators_; }
    const std::array<std::int32_t, kMixed>& wholes() const { return wholes_; }

    // Fraction i as it stands on screen: in the division drill every second
    // fraction (the divisor) is turned upside down.
    std::int32_t shownNumerator(int i) const;
    std::int32_t shownDenominator(int i) const;

private:
    Sheet blankSheet() const;
    void describe();
    bool isShownUpsideDown(int i) const { return operation_ == MulDivOperation::Divide && i % 2 == 1; }

    MulDivOperation operation_;
    std::array<std::int32_t, kFractions> tenths_{};
    std::array<std::int32_t, kFractions> denominators_{};
    std::array<std::int32_t, kFractions> numerators_{};
    std::array<std::int32_t, kMixed> wholes_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_;
};

// What the rest of the program knows of Form9's model.
extern const ModelEntry kFractionMultiplicationModel;

// What the rest of the program knows of Form10's model.
extern const ModelEntry kFractionDivisionModel;

} // namespace sansu
