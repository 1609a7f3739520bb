// FormatSingle and FormatDouble on any bit pattern: a finite value gives a
// plain decimal text (no exponent, no trailing zeros, at most 7 or 15
// significant digits), that text reads back through ReadNumber as the value
// rounded to those digits, and a minus sign is the only difference between a
// value and its negation. A value that is not finite has no text.
#include "fuzz_input.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace sansu::fuzz {
namespace {

// A plain decimal: optional minus, a whole part without leading zeros, an
// optional point with digits that do not end in 0; never "-0". Returns the
// number of significant digits, or -1 when the text is not of that shape.
int SignificantDigits(const std::string& s)
{
    std::size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    const std::size_t whole = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i == whole || (s[whole] == '0' && i - whole > 1))
        return -1;
    std::size_t end = i;
    if (i < s.size()) {
        if (s[i] != '.')
            return -1;
        const std::size_t fraction = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i != s.size() || i == fraction || s[i - 1] == '0')
            return -1;
        end = i;
    }
    std::string digits;
    for (std::size_t k = whole; k < end; ++k)
        if (s[k] != '.')
            digits.push_back(s[k]);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return s == "0" ? 1 : -1;
    const std::size_t last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
}

// The value rounded to `digits` significant digits, by the C library.
double Rounded(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    return std::strtod(buffer, nullptr);
}

template <class Float>
void CheckFormat(Float value, std::string (*format)(Float), int digits)
{
    const std::string text = format(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.empty());
        return;
    }
    const int significant = SignificantDigits(text);
    FUZZ_CHECK(significant >= 1 && significant <= digits);
    // Texts of values below the smallest normal double read back as 0, and
    // a text beyond the largest double (near it, rounded up) as the largest.
    if (std::fabs(static_cast<double>(value)) >= DBL_MIN || value == 0) {
        const double rounded = Rounded(static_cast<double>(value), digits);
        FUZZ_CHECK(ReadNumber(Widen(text)) == (std::isinf(rounded) ? std::copysign(DBL_MAX, rounded) : rounded));
    }
    if (value > 0)
        FUZZ_CHECK(format(-value) == "-" + text);
    if (value == 0)
        FUZZ_CHECK(text == "0");
}

} // namespace
} // namespace sansu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using namespace sansu::fuzz;
    if (size >= sizeof(float)) {
        float single;
        std::memcpy(&single, data, sizeof single);
        CheckFormat<float>(single, FormatSingle, 7);
    }
    if (size >= sizeof(float) + sizeof(double)) {
        double value;
        std::memcpy(&value, data + sizeof(float), sizeof value);
        CheckFormat<double>(value, FormatDouble, 15);
    }
    return 0;
}
