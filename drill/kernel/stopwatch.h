#pragma once

#include <cstdint>
#include <limits>

namespace sansu {

// The 16-bit stopwatch count: stops at its largest value instead of wrapping.
inline std::int16_t AddSeconds(std::int16_t elapsed, int step)
{
    const int sum = elapsed + step;
    constexpr int top = std::numeric_limits<std::int16_t>::max();
    constexpr int bottom = std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(sum > top ? top : (sum < bottom ? bottom : sum));
}

} // namespace sansu
