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

// Eight proportions a : b = c : d with one term missing, and the applied
// ratio question. Every proportion has a known ratio P : Q that reduces to
// m : 10 and a given term T of the other ratio:
//   0, 1   P : Q = ? : T      the missing term is m x m x c
//   2, 3   P : Q = T : ?      the missing term is 100 x c
//   4, 5   ? : T = P : Q      m x m x c
//   6, 7   T : ? = P : Q      100 x c
// Each term is worth 10 points and the question 20. Its sheet holds the
// eight proportions, each read as its four terms (the missing one a box) and
// the signs between them, then the question as its words and numbers.
class RatioProportionModel final : public SheetModel {
public:
    static constexpr int kProportions = 8;
    static constexpr int kTermPoints = 10;
    static constexpr int kQuestionPoints = 20;

    enum class Arrangement {
        MissingThird,  // P : Q = ? : T
        MissingFourth, // P : Q = T : ?
        MissingFirst,  // ? : T = P : Q
        MissingSecond, // T : ? = P : Q
    };

    using Values = std::array<float, kProportions>;
    using Terms = std::array<double, kProportions>;

    struct Grading {
        std::array<float, kProportions> expected{};
        std::array<bool, kProportions> correct{};
        float questionExpected = 0.0f;
        bool questionCorrect = false;
        std::int16_t score = 0;
    };

    static Arrangement arrangement(int proportion);

    // Per proportion, in order: a (1..Na), m (1..5), c (1..Nc); then the
    // question's 11 draws. Na and Nc are 9 and 9, 19 and 19, 99 and 49 for
    // levels 1, 2 and 3.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // Grades the typed terms by exact comparison and the typed answer of the
    // question in single precision. Only a drawn sheet is graded: every P and
    // Q is then at least 1.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Terms& typed, double typedQuestion) const;
    // The eight terms, then the question's answer, each read as a number.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    // The window's headings, over the proportions and over the question, with
    // their readings in ruby marks.
    static constexpr std::u16string_view kProportionsHeading =
        u"1)  次《つぎ》の空白《くうはく》部分《ぶぶん》に こたえを いれてください。";
    static constexpr std::u16string_view kQuestionHeading =
        u"2)　応用《おうよう》問題《もんだい》  こたえ を  空白《くうはく》ますにいれてください。";

    // The missing term, computed in double precision from the stored values
    // and kept as a Single (P and Q not zero).
    static float expected(int proportion, float p, float q, float t);

    const Values& p() const { return p_; }
    const Values& q() const { return q_; }
    const Values& t() const { return t_; }
    const RatioQuestion& question() const { return question_; }

private:
    void describe();
    static Sheet blankSheet();

    Values p_{};
    Values q_{};
    Values t_{};
    RatioQuestion question_;
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();
};

// What the rest of the program knows of Form11's model.
extern const ModelEntry kRatioProportionModel;

} // namespace sansu
