// Form6's model (fraction addition and subtraction with an applied question)
// on fuzzed draws and typed answers: the score is the points of the items
// marked right, and after a Start, typing back every answer Grade shows
// scores full marks.
#include "fuzz_input.h"

#include "fraction/fraction_add_sub_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = FractionAddSubModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start(in.level(), in);

    Model::Answers typed;
    for (auto& cell : typed.cells)
        cell = in.typedUnlessEmpty();
    for (double& whole : typed.wholes)
        whole = in.typed();
    typed.question = in.typed();
    const Model::Grading g = model.grade(typed).value();
    // The five problems, then the question.
    const int points = fuzz::PointsOfRight(
        g.correct, [](int p) { return p < Model::kProblems ? Model::kFractionPoints : Model::kQuestionPoints; });
    FUZZ_CHECK(g.score == points);

    for (int i = 0; i < Model::kOperands; ++i)
        typed.cells[i] = fuzz::TypeBack(g.expected[i]);
    for (int p = 0; p < Model::kAdditions; ++p)
        typed.wholes[p] = fuzz::TypeBack(g.whole[p]);
    typed.question = fuzz::TypeBack(model.question().expected());
    FUZZ_CHECK(model.grade(typed).value().score == 100);
    return 0;
}
