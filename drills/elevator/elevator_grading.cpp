#include "elevator/elevator_grading.h"

#include "kernel/compare.h"

namespace sansu {
namespace {

bool matches(float expected, double typed) { return EqualsExact(expected, typed); }
bool matches(const Exact& expected, const Exact& typed) { return expected == typed; }

template <class Number, class Typed>
ElevatorGrading<Number> grade(std::span<const ElevatorItem<Number>> items, std::span<const Typed> typed)
{
    // An item without a typed answer (there is none: the models read one box
    // into every item) counts as unanswered rather than reading past the end.
    ElevatorGrading<Number> g;
    g.expected.reserve(items.size());
    g.correct.reserve(items.size());
    std::vector<bool> equal(items.size(), false);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const ElevatorItem<Number>& item = items[k];
        equal[k] = k < typed.size() && matches(item.expected, typed[k]);
        const bool earns = equal[k] && (!item.withPrevious || (k > 0 && equal[k - 1]));
        g.expected.push_back(item.expected);
        g.correct.push_back(earns);
        if (earns)
            g.score = static_cast<std::int16_t>(g.score + item.points);
    }
    return g;
}

} // namespace

ElevatorGrading<float> GradeElevator(std::span<const ElevatorItem<float>> items, std::span<const double> typed)
{
    return grade(items, typed);
}

ElevatorGrading<Exact> GradeElevator(std::span<const ElevatorItem<Exact>> items, std::span<const Exact> typed)
{
    return grade(items, typed);
}

} // namespace sansu
