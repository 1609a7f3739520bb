#include "elevator/add_subtract_elevator_model.h"

#include "kernel/random_source.h"

namespace sansu {
namespace {

struct LevelDraw {
    int count; // RandomInt(count)
    int first; // the smallest number drawn
};

// Level 3 reaches 909999, whose seventh multiple 6369993 is still below 2^24,
// so all sums stay exact in single precision.
constexpr LevelDraw kLevels[3] = {{99, 1}, {899, 101}, {899999, 10001}};

float draw(int level, RandomSource& random)
{
    const LevelDraw& d = kLevels[level >= 1 && level <= 3 ? level - 1 : 0];
    return static_cast<float>(RandomInt(random, d.count) + d.first);
}

} // namespace

void AddSubtractElevatorModel::start(ElevatorOperation op, int level, RandomSource& random)
{
    started_ = true;
    operation_ = op;
    for (Side side : {Side::Left, Side::Right}) {
        const float n = draw(level, random);
        step_[index(side)] = n;
        top_[index(side)] = op == ElevatorOperation::Subtract ? 6.0f * n : n;
    }
}

ElevatorColumn<float> AddSubtractElevatorModel::column(Side side) const
{
    return {.top = top(side), .operands = std::vector<float>(kSteps, step(side))};
}

std::optional<ElevatorGrading<float>> AddSubtractElevatorModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    std::array<ElevatorItem<float>, kResults> items{};
    for (Side side : {Side::Left, Side::Right}) {
        const auto results = ElevatorResults(column(side), operation_);
        for (int s = 0; s < kSteps; ++s) {
            const int k = static_cast<int>(index(side)) * kSteps + s;
            items[static_cast<std::size_t>(k)] = {
                .expected = results[static_cast<std::size_t>(s)],
                .points = points(k),
                .withPrevious = operation_ == ElevatorOperation::Subtract && s == kSteps - 1,
            };
        }
    }
    return GradeElevator(items, typed);
}

namespace {
constexpr std::u16string_view kAddSubtractElevatorOperations[] = {u"たし算", u"ひき算"};
} // namespace

const ModelEntry kAddSubtractElevatorModel{.form = u"Form14", .operations = kAddSubtractElevatorOperations};

} // namespace sansu
