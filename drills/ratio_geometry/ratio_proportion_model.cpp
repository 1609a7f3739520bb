#include "ratio_geometry/ratio_proportion_model.h"

#include "kernel/compare.h"
#include "kernel/random_source.h"

namespace sansu {
namespace {

struct Ranges {
    int a;
    int c;
};

Ranges rangesFor(int level)
{
    if (level == 3)
        return {99, 49};
    if (level == 2)
        return {19, 19};
    return {9, 9};
}

} // namespace

RatioProportionModel::Arrangement RatioProportionModel::arrangement(int proportion)
{
    switch (proportion) {
    case 0:
    case 1: return Arrangement::MissingThird;
    case 2:
    case 3: return Arrangement::MissingFourth;
    case 4:
    case 5: return Arrangement::MissingFirst;
    default: return Arrangement::MissingSecond;
    }
}

void RatioProportionModel::start(int level, RandomSource& random)
{
    started_ = true;
    const Ranges r = rangesFor(level);
    for (int i = 0; i < kProportions; ++i) {
        const int a = RandomInt(random, r.a) + 1;
        const int m = RandomInt(random, 5) + 1;
        const int c = RandomInt(random, r.c) + 1;
        // The ratio m a : 10 a always reduces to m : 10.
        p_[i] = static_cast<float>(m * a);
        q_[i] = static_cast<float>(10 * a);
        t_[i] = static_cast<float>(10 * m * c);
    }
    question_.draw(random);
}

float RatioProportionModel::expected(int proportion, float p, float q, float t)
{
    const double ratio = static_cast<double>(p) / static_cast<double>(q);
    const double term = static_cast<double>(t);
    switch (arrangement(proportion)) {
    case Arrangement::MissingThird: return ToSingle(ratio * term);
    case Arrangement::MissingFirst: return ToSingle(term * ratio);
    case Arrangement::MissingFourth:
    case Arrangement::MissingSecond: return ToSingle(term / ratio);
    }
    return 0.0f;
}

std::optional<RatioProportionModel::Grading> RatioProportionModel::grade(const Terms& typed, double typedQuestion) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    int score = 0;
    for (int i = 0; i < kProportions; ++i) {
        g.expected[i] = expected(i, p_[i], q_[i], t_[i]);
        g.correct[i] = EqualsExact(g.expected[i], typed[i]);
        if (g.correct[i])
            score += kTermPoints;
    }
    g.questionExpected = question_.expected();
    g.questionCorrect = question_.isCorrect(typedQuestion);
    if (g.questionCorrect)
        score += kQuestionPoints;
    g.score = static_cast<std::int16_t>(score);
    return g;
}

const ModelEntry kRatioProportionModel{.form = u"Form11"};

} // namespace sansu
