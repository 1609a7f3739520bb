#pragma once

#include <cstdint>

namespace sansu {

// A result written as a whole number and a proper fraction in lowest terms.
// A whole-number result has no fraction part: numerator and denominator are
// both 0, so that empty fraction boxes (read as 0) answer it.
struct MixedNumber {
    std::int32_t whole = 0;
    std::int32_t numerator = 0;
    std::int32_t denominator = 0;

    bool hasFraction() const { return numerator != 0; }
    friend bool operator==(const MixedNumber&, const MixedNumber&) = default;
};

// `parts` counted in 1/`unit` (tenths: unit 10; hundredths: unit 100) as a
// mixed number: the whole part is parts div unit, and the remainder over
// `unit` is reduced by their greatest common divisor. `parts` >= 0, `unit` > 0.
MixedNumber SplitMixed(std::int32_t parts, std::int32_t unit);

} // namespace sansu
