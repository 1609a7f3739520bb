#include "kernel/read_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace sansu {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

bool isRemoved(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000';
}

// Folds the full-width forms an input method produces into ASCII; every other
// character maps to itself, or to a NUL that stops the reading when it lies
// outside ASCII.
char fold(char16_t c)
{
    if (c >= u'\uFF10' && c <= u'\uFF19')
        return static_cast<char>('0' + (c - u'\uFF10'));
    switch (c) {
    case u'\uFF0E': return '.';
    case u'\uFF0B': return '+';
    case u'\uFF0D':
    case u'\u2212': return '-';
    default: return c < 0x80 ? static_cast<char>(c) : '\0';
    }
}

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Octal digits as hexadecimal ones: three bits each, regrouped into fours
// from the right. Exact, whatever the length.
std::string octalAsHex(std::string_view octal)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    unsigned bits = 0;
    int count = 0;
    for (auto it = octal.rbegin(); it != octal.rend(); ++it) {
        bits |= static_cast<unsigned>(*it - '0') << count;
        count += 3;
        for (; count >= 4; count -= 4, bits >>= 4)
            hex.push_back(kHex[bits & 0xF]);
    }
    if (count > 0)
        hex.push_back(kHex[bits]);
    std::reverse(hex.begin(), hex.end());
    return hex;
}

// A whole number in hexadecimal or octal digits. The digits are handed to the
// library's reading as one whole number, so the double is the exact value
// rounded once (to nearest, ties to even), however many digits there are.
double readRadix(const std::string& s, std::size_t pos, int base)
{
    std::size_t end = pos;
    while (end < s.size() && digitValue(s[end], base) >= 0)
        ++end;
    if (end == pos)
        return 0.0;
    const std::string_view digits(s.data() + pos, end - pos);
    const std::string hex = base == 16 ? std::string(digits) : octalAsHex(digits);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        return kLargest; // a whole number is never too small, only too large
    return ec == std::errc() ? value : 0.0;
}

double readDecimal(const std::string& s)
{
    const std::size_t end = DecimalPrefixLength(s);
    if (end == 0)
        return 0.0;

    const bool negative = s[0] == '-';
    const std::size_t first = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data() + first, s.data() + end, value,
                                           std::chars_format::fixed);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: saturate above, flush to zero below.
        const std::size_t lead = s.find_first_not_of("0.", first);
        const bool tiny = lead == std::string::npos || lead >= end || s.find('.', first) < lead;
        value = tiny ? 0.0 : kLargest;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

} // namespace

std::string FoldTypedText(std::u16string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (const char16_t c : text) {
        if (isRemoved(c))
            continue;
        const char a = fold(c);
        if (a == '\0')
            break;
        s.push_back(a);
    }
    return s;
}

std::size_t DecimalPrefixLength(std::string_view s)
{
    std::size_t end = 0;
    if (end < s.size() && (s[end] == '+' || s[end] == '-'))
        ++end;
    bool point = false;
    bool digits = false;
    for (; end < s.size(); ++end) {
        const char c = s[end];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    return digits ? end : 0;
}

double ReadNumber(std::u16string_view text)
{
    const std::string s = FoldTypedText(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return readRadix(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return readRadix(s, 2, 8);
    }
    return readDecimal(s);
}

} // namespace sansu
