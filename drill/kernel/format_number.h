#pragma once

#include <cstdint>
#include <string>

namespace sansu {

// The display text of a single-precision value: rounded to 7 significant
// digits, no trailing zeros, no exponent, "0" before the point below one.
// 12 -> "12", 0.5f -> "0.5", 1/3.f -> "0.3333333", 200/3.f -> "66.66666".
// A value that is not finite has no text.
std::string FormatSingle(float value);

// The same rules with up to 15 significant digits, for values kept in double.
std::string FormatDouble(double value);

// Counters and scores: plain decimal digits with a leading minus when negative.
std::string FormatInteger(std::int32_t value);

} // namespace sansu
