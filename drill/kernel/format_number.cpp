#include "kernel/format_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sansu {
namespace {

std::string formatSignificant(double value, int digits)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return "0";

    // Round to the wanted significant digits in scientific form (exactly as
    // printf's %.*e would, without its locale and format parsing), then lay
    // the digits out in plain positional form.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    const std::string scientific(buffer, written.ptr);
    const std::size_t ePos = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    const bool negative = scientific[0] == '-';

    std::string mantissa;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (scientific[i] != '.')
            mantissa.push_back(scientific[i]);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out;
    const int pointAfter = exponent + 1; // digits before the decimal point
    if (pointAfter <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-pointAfter), '0') + mantissa;
    } else if (static_cast<std::size_t>(pointAfter) >= mantissa.size()) {
        out = mantissa + std::string(static_cast<std::size_t>(pointAfter) - mantissa.size(), '0');
    } else {
        out = mantissa.substr(0, static_cast<std::size_t>(pointAfter)) + "."
            + mantissa.substr(static_cast<std::size_t>(pointAfter));
    }
    return negative ? "-" + out : out;
}

} // namespace

std::string FormatSingle(float value) { return formatSignificant(value, 7); }

std::string FormatDouble(double value) { return formatSignificant(value, 15); }

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

} // namespace sansu
