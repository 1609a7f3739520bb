#pragma once

#include <cmath>
#include <limits>

namespace sansu {

// A typed answer (double) rounded to the nearest Single. Values beyond the
// float range become infinities instead of undefined behaviour.
inline float ToSingle(double typed)
{
    constexpr double top = std::numeric_limits<float>::max();
    if (std::isnan(typed))
        return std::numeric_limits<float>::quiet_NaN();
    // Beyond the largest float, anything that would not round down to it is infinite.
    if (typed > top || typed < -top) {
        const float clamped = static_cast<float>(typed > 0 ? top : -top);
        const double halfUlp = 0x1p103; // half the spacing of floats at FLT_MAX
        if (std::fabs(typed) - top < halfUlp)
            return clamped;
        return typed > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(typed);
}

// Exact comparison: the expected Single widened to double without change.
inline bool EqualsExact(float expected, double typed)
{
    return static_cast<double>(expected) == typed;
}

// Single-precision comparison: the typed value is first rounded to a Single.
inline bool EqualsSingle(float expected, double typed)
{
    return expected == ToSingle(typed);
}

} // namespace sansu
