/*
 * Reads decimal, hexadecimal and octal text into exact fractions, rounds them, and writes them out
 * again. Decimal text is measured by DecimalPrefixLength before fromDecimalDigits makes it a whole
 * number over a power of ten, so no binary rounding enters. On the way out, scaledDecimal settles
 * whether a value terminates, and both SignificantDigits and FormatExact rest on its answer.
 * Fractions are expected in lowest terms, as canonicalize leaves them.
 */
#include "kernel/exact_number.h"

#include "kernel/format_number.h"
#include "kernel/read_number.h"

#include <mpfr.h>

#include <cctype>
#include <cstddef>
#include <stdexcept>

namespace sansu {
namespace {

constexpr int kShownDigits = 7;

// The prime factors 2 and 5 of d taken out: d = 2^twos * 5^fives * rest.
struct TenFactors {
    unsigned long twos = 0;
    unsigned long fives = 0;
    mpz_class rest;
};

TenFactors tenFactors(const mpz_class& d)
{
    TenFactors f;
    f.rest = d;
    f.twos = mpz_remove(f.rest.get_mpz_t(), f.rest.get_mpz_t(), mpz_class(2).get_mpz_t());
    f.fives = mpz_remove(f.rest.get_mpz_t(), f.rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    return f;
}

// A terminating decimal x as the whole number x * 10^scale, with the smallest
// such scale; false when x does not terminate.
bool scaledDecimal(const Exact& x, mpz_class& digits, unsigned long& scale)
{
    // Needs lowest terms: an unreduced 3/6 would leave a 3 in `rest` and be refused, though it is
    // 0.5.
    const TenFactors f = tenFactors(x.get_den());
    if (f.rest != 1)
        return false;
    // 3/40 has 40 = 2^3 * 5, so the scale is 3 and the digits are 3 * 1000 / 40 = 75. Multiplying
    // before dividing keeps the division exact.
    scale = f.twos > f.fives ? f.twos : f.fives;
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, scale);
    digits = x.get_num() * ten / x.get_den();
    return true;
}

Exact fromDecimalDigits(std::string_view s)
{
    // s is a sign, digits and at most one point, with at least one digit.
    bool negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string digits;
    unsigned long fraction = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.') {
            point = true;
            continue;
        }
        digits.push_back(s[i]);
        if (point)
            ++fraction;
    }
    mpz_class denominator;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10, fraction);
    // "-1.50" arrives here as 150 over 100, is reduced to 3/2, and gets its sign last.
    Exact value(mpz_class(digits, 10), denominator);
    value.canonicalize();
    return negative ? Exact(-value) : value;
}

Exact readRadix(const std::string& s, int base)
{
    std::size_t end = 2;
    while (end < s.size()) {
        const char c = s[end];
        const bool digit = base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '7');
        if (!digit)
            break;
        ++end;
    }
    // A bare prefix counts as 0; mpz_class would throw on an empty string.
    if (end == 2)
        return Exact(0);
    return Exact(mpz_class(s.substr(2, end - 2), base));
}

} // namespace

Exact ExactRatio(long numerator, long denominator)
{
    // Tested first because GMP raises a division by zero when it reduces such a fraction.
    if (denominator == 0)
        throw std::domain_error("ExactRatio: denominator 0");
    Exact value(numerator, denominator);
    value.canonicalize();
    return value;
}

Exact ExactDecimal(std::string_view text)
{
    // The whole text must be a number, whereas ReadExact takes the longest prefix and ignores the
    // rest.
    if (text.empty() || DecimalPrefixLength(text) != text.size())
        throw std::invalid_argument("ExactDecimal: not a decimal: " + std::string(text));
    return fromDecimalDigits(text);
}

Exact ReadExact(std::u16string_view text)
{
    const std::string s = FoldTypedText(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return readRadix(s, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return readRadix(s, 8);
    }
    const std::size_t length = DecimalPrefixLength(s);
    if (length == 0)
        return Exact(0);
    return fromDecimalDigits(std::string_view(s).substr(0, length));
}

float NearestSingle(const Exact& x)
{
    // Rounding the exact value once, to 24 bits, gives the nearest float.
    mpfr_t r;
    mpfr_init2(r, 24);
    mpfr_set_q(r, x.get_mpq_t(), MPFR_RNDN);
    const float value = mpfr_get_flt(r, MPFR_RNDN);
    mpfr_clear(r);
    return value;
}

double NearestDouble(const Exact& x)
{
    mpfr_t r;
    mpfr_init2(r, 53);
    mpfr_set_q(r, x.get_mpq_t(), MPFR_RNDN);
    const double value = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clear(r);
    return value;
}

Exact FloorExact(const Exact& x)
{
    mpz_class q;
    // Rounds toward minus infinity, so -7/2 gives -4, not -3.
    mpz_fdiv_q(q.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    return Exact(q);
}

Exact RoundHalfEven(const Exact& x)
{
    const Exact down = FloorExact(x);
    const Exact rest = x - down;
    const Exact half(1, 2);
    // `rest` lies from 0 up to but not including 1, for negative x too: -5/2 has down = -3 and
    // rest = 1/2, and as -3 is odd the result is -2. 5/2 stays at 2.
    if (rest > half || (rest == half && mpz_odd_p(down.get_num_mpz_t())))
        return down + 1;
    return down;
}

// Returns -1 for a value that does not terminate and 0 for zero. Trailing zeros don't count: 1200
// has 2 digits.
int SignificantDigits(const Exact& x)
{
    mpz_class digits;
    unsigned long scale = 0;
    if (!scaledDecimal(x, digits, scale))
        return -1;
    if (digits == 0)
        return 0;
    std::string text = mpz_class(abs(digits)).get_str();
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    return static_cast<int>(text.size());
}

std::string FormatExact(const Exact& x)
{
    mpz_class digits;
    unsigned long scale = 0;
    // 1/3 and 12345678 both go through Single, the first for not terminating, the second for its 8
    // digits.
    if (!scaledDecimal(x, digits, scale) || SignificantDigits(x) > kShownDigits)
        return FormatSingle(NearestSingle(x));
    const bool negative = digits < 0;
    std::string text = mpz_class(abs(digits)).get_str();
    // Pads so that a digit stands before the point: 3/40 has "75" at scale 3, becomes "0075", then
    // "0.075".
    if (text.size() <= scale)
        text.insert(0, scale + 1 - text.size(), '0');
    if (scale > 0)
        text.insert(text.size() - scale, 1, '.');
    return negative ? "-" + text : text;
}

} // namespace sansu
