/*
 * Whole-number helpers that work in a wider type and clamp the outcome before narrowing it to 32
 * bits.
 */
#include "kernel/integer_math.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace sansu {

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    // Widened before taking the absolute value, because |INT32_MIN| does not fit in 32 bits.
    std::int64_t x = std::llabs(static_cast<std::int64_t>(a));
    std::int64_t y = std::llabs(static_cast<std::int64_t>(b));
    std::int64_t result = 0;
    // Gcd(12, 18) sets result to 18, 12, then 6, where the remainder reaches 0.
    while (y > 0) {
        result = y;
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(result > top ? top : result);
}

std::int32_t RoundToInt32(float value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (rounded >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    // Both ends are handled above because converting an out-of-range double to an integer is
    // undefined.
    return static_cast<std::int32_t>(rounded);
}

} // namespace sansu
