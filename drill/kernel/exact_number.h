#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace sansu {

// An exact rational number, for drills whose answers are decimals: 2.3 x 2 is
// exactly 4.6 here, where binary floating point is not. GMP's rational type,
// always kept in lowest terms by the helpers below.
using Exact = mpq_class;

// numerator / denominator in lowest terms; denominator != 0.
Exact ExactRatio(long numerator, long denominator);

// A decimal written in the code ("3.3", "-0.25"): sign, digits, one point.
Exact ExactDecimal(std::string_view text);

// The number at the front of a typed answer, read exactly, by the rules of
// ReadNumber: blanks removed wherever they stand, full-width digits, point and
// signs read like ASCII, reading stops at the first character that cannot
// continue the number, &H/&O read hexadecimal/octal, no number reads 0.
// So "4.6", "4.60", "４．６" and "4.6cm" all read exactly 23/5.
Exact ReadExact(std::u16string_view text);

// The nearest single-precision (or double-precision) value, ties to even.
float NearestSingle(const Exact& x);
double NearestDouble(const Exact& x);

// Rounded down to a whole number (towards minus infinity).
Exact FloorExact(const Exact& x);
// Rounded to the nearest whole number, ties to the even neighbour.
Exact RoundHalfEven(const Exact& x);

// The number of significant decimal digits of x when it is a terminating
// decimal (0 for zero), or -1 when its decimal expansion never ends (1/3).
int SignificantDigits(const Exact& x);

// The display text of an exact value: its exact decimal digits when it is a
// terminating decimal of at most 7 significant digits ("4.6", "362880",
// "0.05"), otherwise the text of its nearest Single (FormatSingle). No
// trailing zeros, no exponent, "0" before the point below one.
std::string FormatExact(const Exact& x);

} // namespace sansu
