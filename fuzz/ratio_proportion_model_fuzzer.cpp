// Form11's model (ratio and proportion with an applied question) on fuzzed
// draws and typed answers: the score is the points of the items marked right,
// and after a Start, typing back every answer Grade shows scores full marks.
#include "fuzz_input.h"

#include "ratio_geometry/ratio_proportion_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = RatioProportionModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start(in.level(), in);

    Model::Terms typed{};
    for (double& term : typed)
        term = in.typed();
    const Model::Grading g = model.grade(typed, in.typed()).value();
    const int points = (g.questionCorrect ? Model::kQuestionPoints : 0)
                     + fuzz::PointsOfRight(g.correct, [](int) { return Model::kTermPoints; });
    FUZZ_CHECK(g.score == points);

    for (int i = 0; i < Model::kProportions; ++i)
        typed[i] = fuzz::TypeBack(g.expected[i]);
    FUZZ_CHECK(model.grade(typed, fuzz::TypeBack(g.questionExpected)).value().score == 100);
    return 0;
}
