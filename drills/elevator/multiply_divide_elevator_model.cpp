#include "elevator/multiply_divide_elevator_model.h"

#include "kernel/random_source.h"

#include <algorithm>

namespace sansu {
namespace {

using Model = MultiplyDivideElevatorModel;

constexpr Model::LevelDraw kLevels[3] = {
    {.nCount = 9, .nFirst = 1, .mCount = 9, .mFirst = 1, .scale = 1},       // 1 .. 9 and 1 .. 9
    {.nCount = 89, .nFirst = 10, .mCount = 16, .mFirst = 10, .scale = 10},  // 1.0 .. 9.8 and 1.0 .. 2.5
    {.nCount = 89, .nFirst = 10, .mCount = 16, .mFirst = 10, .scale = 100}, // 0.10 .. 0.98 and 0.10 .. 0.25
};

Exact draw(int count, int first, int scale, RandomSource& random)
{
    return ExactRatio(RandomInt(random, count) + first, scale);
}

} // namespace

const Model::LevelDraw& MultiplyDivideElevatorModel::levelDraw(int level)
{
    return kLevels[level >= 1 && level <= 3 ? level - 1 : 0];
}

void MultiplyDivideElevatorModel::start(int level, RandomSource& random)
{
    started_ = true;
    const LevelDraw& d = levelDraw(level);
    n_ = draw(d.nCount, d.nFirst, d.scale, random);
    m_ = draw(d.mCount, d.mFirst, d.scale, random);

    ElevatorColumn<Exact> products{.top = n_, .operands = {}};
    for (int s = 0; s < kProducts; ++s)
        products.operands.emplace_back(multiplier(s));

    // 9 x 8 x ... x 2 x m: divided by 2, 3, ... 8 it leaves 9m, and by 9 m.
    Exact whole = m_;
    for (int r = 0; r < kDivisors; ++r)
        whole *= divisor(r);
    dividend_ = whole;
    ElevatorColumn<Exact> ladder{.top = dividend_, .operands = {}};
    for (int r = 0; r < kQuotients; ++r)
        ladder.operands.emplace_back(divisor(r));

    const std::vector<Exact> left = ElevatorResults(products, ElevatorOperation::Multiply);
    const std::vector<Exact> right = ElevatorResults(ladder, ElevatorOperation::Divide);
    std::copy(left.begin(), left.end(), results_.begin());
    std::copy(right.begin(), right.end(), results_.begin() + kProducts);
}

std::int16_t MultiplyDivideElevatorModel::points(int result)
{
    if (result < kProducts)
        return result == kProducts - 1 ? 10 : 8;
    return result == kResults - 1 ? 8 : 7;
}

std::optional<ElevatorGrading<Exact>> MultiplyDivideElevatorModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    std::array<ElevatorItem<Exact>, kResults> items{};
    for (int k = 0; k < kResults; ++k)
        items[static_cast<std::size_t>(k)] = {.expected = results_[static_cast<std::size_t>(k)], .points = points(k)};
    return GradeElevator(items, typed);
}

const ModelEntry kMultiplyDivideElevatorModel{.form = u"Form17"};

} // namespace sansu
