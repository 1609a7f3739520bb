/*
 * Reduces in integers, where dividing by the common divisor leaves no remainder: 36 over 48 has g
 * = 12.
 */
#include "number/lowest_terms.h"

#include "kernel/integer_math.h"

namespace sansu {

Fraction LowestTerms(float numerator, float denominator)
{
    const std::int32_t a = RoundToInt32(numerator);
    const std::int32_t b = RoundToInt32(denominator);
    const std::int32_t g = Gcd(a, b); // at least 1, since b is
    return {static_cast<float>(a / g), static_cast<float>(b / g)};
}

} // namespace sansu
