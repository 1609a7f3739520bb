#pragma once

#include <cstdint>

namespace sansu {

// Greatest common divisor by Euclid's algorithm on absolute values. The loop
// runs while the second number is not zero, so Gcd(a, 0) is 0 for every a,
// while Gcd(0, b) is |b|. A result that does not fit (only |INT32_MIN|) is
// clamped to INT32_MAX.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// A Single rounded to the nearest whole number, ties to the even neighbour
// (2.5 -> 2, 3.5 -> 4), clamped to the 32-bit range.
std::int32_t RoundToInt32(float value);

} // namespace sansu
