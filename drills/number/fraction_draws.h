#pragma once

#include "kernel/random_source.h"

#include <algorithm>

namespace sansu {

// One drawn whole number: RandomInt(count) + first, so first to first + count - 1.
struct Draw {
    int count = 1;
    int first = 0;

    float operator()(RandomSource& random) const { return static_cast<float>(RandomInt(random, count) + first); }
    int last() const { return first + count - 1; }
};

// The fractions the number drills draw at each level: a numerator of 1 to 5,
// 15 or 19 over a denominator of 6..14, 15..63 or 20..58.
struct FractionDraws {
    Draw numerator;
    Draw denominator;
};

inline FractionDraws FractionDrawsFor(int level)
{
    constexpr FractionDraws kLevels[3] = {
        {.numerator = {5, 1}, .denominator = {9, 6}},
        {.numerator = {15, 1}, .denominator = {49, 15}},
        {.numerator = {19, 1}, .denominator = {39, 20}},
    };
    return kLevels[std::clamp(level, 1, 3) - 1];
}

} // namespace sansu
