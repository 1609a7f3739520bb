// Form17's model (the multiplication and division elevator) on fuzzed draws
// and typed answers, read exactly: the score is the points of the items
// marked right, and after a Start, typing back every answer Grade shows
// scores full marks. Every result is a decimal of at most seven significant
// digits, so the text Grade shows is exact.
#include "fuzz_input.h"

#include "elevator/multiply_divide_elevator_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = MultiplyDivideElevatorModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start(in.level(), in);

    Model::Answers typed{};
    for (Exact& answer : typed)
        answer = ReadExact(in.text());
    const ElevatorGrading<Exact> g = model.grade(typed).value();
    FUZZ_CHECK(g.correct.size() == typed.size() && g.expected.size() == typed.size());
    const int points = fuzz::PointsOfRight(g.correct, [](int k) { return Model::points(k); });
    FUZZ_CHECK(g.score == points);

    for (std::size_t k = 0; k < typed.size(); ++k) {
        const int digits = SignificantDigits(g.expected[k]);
        FUZZ_CHECK(digits >= 1 && digits <= 7);
        typed[k] = ReadExact(fuzz::Widen(FormatExact(g.expected[k])));
    }
    FUZZ_CHECK(model.grade(typed).value().score == 100);
    FUZZ_CHECK(model.results().back() == 9 * model.m());
    return 0;
}
