// ReadNumber on any text a pupil could type: the value is finite, blanks
// anywhere change nothing, whatever follows a carriage return changes
// nothing, a minus in front negates a number, &H / &O values are the exact
// whole number rounded once, and the exact reading of the same text
// (ReadExact) rounds to the same double.
#include "fuzz_input.h"

#include "kernel/exact_number.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace sansu::fuzz {
namespace {

bool IsRemoved(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000'; }

// The leading &H or &O number of a plain ASCII text, accumulated exactly in
// 128 bits and converted once (the conversion rounds to nearest, ties to
// even). Nothing when the text holds no such number or it needs more bits.
std::optional<double> ExactRadix(const std::u16string& text)
{
    std::string s;
    for (const char16_t c : text) {
        if (c >= 0x80)
            return std::nullopt;
        if (!IsRemoved(c))
            s.push_back(static_cast<char>(c));
    }
    if (s.size() < 2 || s[0] != '&')
        return std::nullopt;
    const unsigned base = (s[1] == 'H' || s[1] == 'h') ? 16 : (s[1] == 'O' || s[1] == 'o') ? 8 : 0;
    if (base == 0)
        return std::nullopt;
    unsigned __int128 value = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const char c = s[i];
        unsigned d = 99;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        if (d >= base)
            break;
        if (value >> 124)
            return std::nullopt; // past 128 bits
        value = value * base + d;
    }
    return static_cast<double>(value);
}

// Whether the text, blanks aside, starts with a digit or a point (ASCII or
// full-width): then a minus in front makes it negative.
bool StartsWithNumber(const std::u16string& text)
{
    for (const char16_t c : text) {
        if (IsRemoved(c))
            continue;
        return (c >= u'0' && c <= u'9') || c == u'.' || (c >= u'\uFF10' && c <= u'\uFF19') || c == u'\uFF0E';
    }
    return false;
}

} // namespace
} // namespace sansu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using namespace sansu::fuzz;
    const std::u16string text = DecodeText(data, size);
    const double value = ReadNumber(text);
    FUZZ_CHECK(std::isfinite(value));

    // A blank, tab, line feed or ideographic space anywhere changes nothing.
    const std::size_t at = size == 0 ? 0 : data[0] % (text.size() + 1);
    const char16_t blanks[] = {u' ', u'\t', u'\n', u'\u3000'};
    std::u16string spaced = text;
    spaced.insert(at, 1, blanks[size % 4]);
    FUZZ_CHECK(ReadNumber(spaced) == value);

    // A carriage return ends the reading, whatever follows it.
    FUZZ_CHECK(ReadNumber(text + u"\r" + text) == value);

    if (StartsWithNumber(text))
        FUZZ_CHECK(ReadNumber(u"-" + text) == -value);

    if (const std::optional<double> exact = ExactRadix(text))
        FUZZ_CHECK(value == *exact);

    // Where a double can hold it (ReadNumber keeps to the largest double and
    // reads values below the smallest normal one as 0).
    const double nearest = NearestDouble(ReadExact(text));
    if (std::isfinite(nearest) && (nearest == 0 || std::fabs(nearest) >= DBL_MIN))
        FUZZ_CHECK(nearest == value);
    return 0;
}
