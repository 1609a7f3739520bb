// The exact decimals of the kernel on any fraction of 32-bit whole numbers:
// the display text of a terminating decimal of at most 7 significant digits
// reads back exactly; any other value's text is that of its nearest Single;
// and the nearest Single and double are those of the fraction itself.
#include "fuzz_input.h"

#include "kernel/exact_number.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    std::int32_t numerator = 0;
    std::int32_t denominator = 0;
    if (size < sizeof numerator + sizeof denominator)
        return 0;
    std::memcpy(&numerator, data, sizeof numerator);
    std::memcpy(&denominator, data + sizeof numerator, sizeof denominator);
    if (denominator == 0)
        return 0;
    const Exact x = ExactRatio(numerator, denominator);
    FUZZ_CHECK(x * denominator == numerator);

    const std::string text = FormatExact(x);
    const int digits = SignificantDigits(x);
    if (digits >= 0 && digits <= 7)
        FUZZ_CHECK(ReadExact(fuzz::Widen(text)) == x);
    else
        FUZZ_CHECK(text == FormatSingle(NearestSingle(x)));

    // Rounded once from the exact value: no nearer double or Single on either side.
    const double d = NearestDouble(x);
    const Exact error = abs(Exact(d) - x);
    FUZZ_CHECK(error <= abs(Exact(std::nextafter(d, HUGE_VAL)) - x));
    FUZZ_CHECK(error <= abs(Exact(std::nextafter(d, -HUGE_VAL)) - x));
    const float f = NearestSingle(x);
    const Exact singleError = abs(Exact(f) - x);
    FUZZ_CHECK(singleError <= abs(Exact(std::nextafter(f, HUGE_VALF)) - x));
    FUZZ_CHECK(singleError <= abs(Exact(std::nextafter(f, -HUGE_VALF)) - x));
    return 0;
}
