#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sansu {

// The 16-bit stopwatch count: stops at its largest value instead of wrapping
// (and at its smallest for a negative step). The sum is taken in 64 bits, so
// no step of the whole int range can overflow it.
inline std::int16_t AddSeconds(std::int16_t elapsed, int step)
{
    const std::int64_t sum = std::int64_t{elapsed} + std::int64_t{step};
    constexpr std::int64_t top = std::numeric_limits<std::int16_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(std::clamp(sum, bottom, top));
}

} // namespace sansu
