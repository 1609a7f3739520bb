// Form14's model (the addition and subtraction elevators) on fuzzed draws
// and typed answers: the score is the points of the items marked right, and
// after a Start, typing back every answer Grade shows scores full marks.
#include "fuzz_input.h"

#include "elevator/add_subtract_elevator_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = AddSubtractElevatorModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    const ElevatorOperation op = in.flag() ? ElevatorOperation::Subtract : ElevatorOperation::Add;
    model.start(op, in.level(), in);

    Model::Answers typed{};
    for (double& answer : typed)
        answer = in.typed();
    const ElevatorGrading g = model.grade(typed).value();
    FUZZ_CHECK(g.correct.size() == typed.size() && g.expected.size() == typed.size());
    const int points = fuzz::PointsOfRight(g.correct, [](int k) { return Model::points(k); });
    FUZZ_CHECK(g.score == points);

    for (std::size_t k = 0; k < typed.size(); ++k)
        typed[k] = fuzz::TypeBack(g.expected[k]);
    FUZZ_CHECK(model.grade(typed).value().score == 100);
    return 0;
}
