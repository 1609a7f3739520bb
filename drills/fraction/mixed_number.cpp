#include "fraction/mixed_number.h"

#include "kernel/integer_math.h"

namespace sansu {

MixedNumber SplitMixed(std::int32_t parts, std::int32_t unit)
{
    MixedNumber m{.whole = parts / unit};
    const std::int32_t rest = parts % unit;
    if (rest != 0) {
        // Reducing the remainder is reducing the whole fraction: the whole part
        // is a multiple of the unit, so it shares every divisor of the unit.
        const std::int32_t g = Gcd(rest, unit);
        m.numerator = rest / g;
        m.denominator = unit / g;
    }
    return m;
}

} // namespace sansu
