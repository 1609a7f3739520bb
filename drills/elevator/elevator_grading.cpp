#include "elevator/elevator_grading.h"

#include "kernel/compare.h"


namespace sansu {

ElevatorGrading GradeElevator(std::span<const ElevatorItem> items, std::span<const double> typed)
{
    // An item without a typed answer (there is none: the form reads one box
    // per item) counts as unanswered rather than reading past the end.
    ElevatorGrading g;
    g.expected.reserve(items.size());
    g.correct.reserve(items.size());
    std::vector<bool> equal(items.size(), false);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const ElevatorItem& item = items[k];
        equal[k] = item.expected && k < typed.size() && EqualsExact(*item.expected, typed[k]);
        const bool earns = equal[k] && (!item.withPrevious || (k > 0 && equal[k - 1]));
        g.expected.push_back(item.expected);
        g.correct.push_back(earns);
        if (earns)
            g.score = static_cast<std::int16_t>(g.score + item.points);
    }
    return g;
}

} // namespace sansu
