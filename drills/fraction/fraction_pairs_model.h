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

// Five problems of two fractions each, the common ground of the fraction
// addition and fraction subtraction drills. Terms 2k and 2k + 1 form problem
// k (k = 0..4). Every term is a whole number of tenths t, shown unreduced as
// N over D with D a multiple of 10 and N = t x D / 10. The result of a
// problem, counted in tenths, is answered as a whole number and a proper
// fraction in lowest terms; each problem is worth 20 points.
//
// The values are whole numbers well inside the exact range of a Single
// (N is at most 45 x 29 = 1305), so they are kept as integers.
class FractionPairsModel : public SheetModel {
public:
    static constexpr int kTerms = 10;
    static constexpr int kProblems = 5;
    static constexpr std::int16_t kPoints = 20;

    using Values = std::array<std::int32_t, kTerms>;

    enum class Operation { Add, Subtract };

    // The pupil's boxes read as numbers: an empty box reads 0, which is the
    // right entry for a missing whole part or a missing fraction part.
    struct Answers {
        std::array<double, kTerms> cells{};     // numerator 2k over denominator 2k + 1
        std::array<double, kProblems> wholes{}; // the whole-number box of each problem
    };

    struct Grading {
        // Per problem: the whole part and the reduced proper fraction; a
        // whole-number result has the fraction 0 over 0.
        std::array<MixedNumber, kProblems> expected{};
        std::array<bool, kProblems> correct{};
        std::int16_t score = 0;
    };

    Operation operation() const { return operation_; }
    // The sign between the two terms, as the window shows it.
    static std::u16string_view sign(Operation operation) { return operation == Operation::Add ? u"＋" : u"－"; }

    // Draws the terms at `level` in the way of the drill (the sums' draw and
    // the differences' draw are told with the two drills' models).
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // The result of problem k in tenths: the sum or the difference of its terms.
    std::int32_t resultTenths(int problem) const;

    // Expected answers from the values of the last Start; a problem earns its
    // points only when whole part, numerator and denominator are all right.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;
    // The boxes in reading order: per problem the whole part, the numerator
    // and the denominator.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    const Values& tenths() const { return tenths_; }
    const Values& numerators() const { return numerators_; }
    const Values& denominators() const { return denominators_; }

protected:
    // `heading`: what the window asks of the problems once they are drawn;
    // empty where it asks nothing.
    FractionPairsModel(Operation operation, std::u16string_view heading);

private:
    // Defined beside the addition drill's model and the subtraction drill's.
    void drawSums(int level, RandomSource& random);
    void drawDifferences(int level, RandomSource& random);

    void setTenths(int term, std::int32_t tenths) { tenths_[static_cast<std::size_t>(term)] = tenths; }
    void setDenominator(int term, std::int32_t denominator);
    Sheet blankSheet() const;
    void describe();

    Operation operation_;
    std::u16string heading_;
    Values tenths_{};
    Values numerators_{};
    Values denominators_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_;
};

} // namespace sansu
