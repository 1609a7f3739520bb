#pragma once

#include "sheet/sheet_model.h"

#include "fraction/ratio_question.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

class RandomSource;

// Five problems on fractions with unlike denominators and one applied
// question. Operands 2p and 2p + 1 form problem p (p = 0..4): problems 0..2
// add, problems 3 and 4 subtract. Every operand is a whole number of tenths
// t shown unreduced as N over D, with D a multiple of 10 and N = t x D / 10.
// The pupil answers each result in lowest terms, additions with a whole
// part when the sum exceeds one.
class FractionAddSubModel final : public SheetModel {
public:
    static constexpr int kOperands = 10;
    static constexpr int kProblems = 5;
    static constexpr int kAdditions = 3;
    static constexpr std::int16_t kFractionPoints = 16;
    static constexpr std::int16_t kQuestionPoints = 20;

    using Values = std::array<float, kOperands>;

    struct Answers {
        // The fraction cells, numerator 2p over denominator 2p + 1, as read
        // from their boxes; an absent value is a box whose text is empty.
        std::array<std::optional<double>, kOperands> cells{};
        std::array<double, kAdditions> wholes{}; // the whole-number boxes of problems 0..2
        double question = 0.0;
    };

    struct Grading {
        Values expected{};                        // lowest-terms numerator 2p over denominator 2p + 1
        std::array<float, kAdditions> whole{};    // whole part of each sum: 0 or 1
        std::array<bool, kProblems + 1> correct{}; // the five problems, then the question
        std::int16_t score = 0;
    };

    // Draws t(0..9), then D(0..9), then the question: 10 + 10 + 11 draws.
    // t is 1..5 tenths at level 1 and 1..9 above; D is 10 to 90, 490 or 990
    // in tens for levels 1, 2 and 3. Each subtraction is then turned round
    // when its first operand is the smaller, so no difference is negative.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override;

    // Everything is computed from the values of the last Start. A
    // difference of zero is expected as 0 over 0.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Answers& typed) const;
    // The boxes in reading order: each addition's whole part, numerator and
    // denominator, each subtraction's numerator and denominator, then the
    // question's box. A fraction cell left exactly empty holds no answer.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    // The headings of the fraction problems and of the question, as the window
    // shows them, with their readings in ruby marks.
    static const std::array<std::u16string_view, 2> kHeadings;
    // The sign between the two fractions of problem p.
    static std::u16string_view sign(int problem) { return isAddition(problem) ? u"＋" : u"－"; }

    static bool isAddition(int problem) { return problem < kAdditions; }

    const Values& tenths() const { return tenths_; }
    const Values& numerators() const { return numerators_; }
    const Values& denominators() const { return denominators_; }
    const RatioQuestion& question() const { return question_; }

private:
    void describe();
    static Sheet blankSheet();

    Values tenths_{};
    Values numerators_{};
    Values denominators_{};
    RatioQuestion question_;
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();
};

// What the rest of the program knows of Form6's model.
extern const ModelEntry kFractionAddSubModel;

} // namespace sansu
