// Form3's model (multiples and divisors) on fuzzed draws and typed answers:
// the score is the points of the items marked right, and after a Start,
// typing back every answer Grade shows scores full marks.
#include "fuzz_input.h"

#include "number/multiples_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = MultiplesModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start(in.level(), in);

    Model::Answers typed{};
    for (double& answer : typed)
        answer = in.typed();
    const Model::Grading g = model.grade(typed).value();
    const int points = fuzz::PointsOfRight(g.correct, [](int i) { return Model::points(i); });
    FUZZ_CHECK(g.score == points);

    for (int i = 0; i < Model::kProblems; ++i)
        typed[i] = fuzz::TypeBack(g.expected[i]);
    FUZZ_CHECK(model.grade(typed).value().score == 100);
    return 0;
}
