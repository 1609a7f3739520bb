#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sansu {

// The number at the front of a typed answer, as a double.
//
// Blanks, tabs and line feeds are removed wherever they stand (so "1 2" reads
// 12); the ideographic space is removed like a blank. A leading &H or &O reads
// the rest as hexadecimal or octal digits; otherwise an optional sign, digits
// and at most one point are read up to the first character that cannot
// continue the number. Full-width digits, point and signs, as a Japanese input
// method types them, read like their ASCII forms. Text without a number reads 0.
// There is no exponent part. The result is always finite.
double ReadNumber(std::u16string_view text);

// The typed text as the reading sees it: blanks removed, full-width forms
// folded to ASCII, and cut at the first other non-ASCII character. Readers of
// other number types (the exact reading) start from it.
std::string FoldTypedText(std::u16string_view text);

// The length of the decimal number (sign, digits, at most one point) at the
// front of a folded text; 0 when it holds no digit.
std::size_t DecimalPrefixLength(std::string_view folded);

} // namespace sansu
