// Exact decimals: reading typed answers exactly, rounding, and their display.
#include "kernel/exact_number.h"

#include "kernel/format_number.h"
#include "kernel/read_number.h"

#include <gtest/gtest.h>
#include <string>

namespace sansu {
namespace {

// Checks the path of a number from typed text to an exact fraction, then to a rounded value or a
// display text, and back again. ReadExact is lenient and takes what a pupil may type, while
// ExactDecimal and ExactRatio build the expected values strictly. Since fractions compare exactly,
// no test here needs a tolerance. Tables hold their values as text because a double literal would
// already have been rounded.
struct ReadCase {
    std::u16string text;
    const char* value; // as a decimal, or "n/d"
};

// Splits "-1/4" into ExactRatio(-1, 4), the sign staying with the numerator; text without a slash
// goes to ExactDecimal whole. Both parts of a ratio must fit a long, or std::stol throws.
Exact parse(const char* value)
{
    const std::string s(value);
    const auto slash = s.find('/');
    if (slash == std::string::npos)
        return ExactDecimal(s);
    return ExactRatio(std::stol(s.substr(0, slash)), std::stol(s.substr(slash + 1)));
}

class ReadExactTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadExactTable, ReadsTheLeadingNumberExactly)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadExact(c.text), parse(c.value));
}

// Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2, or 6/5,
// and "1e3" gives 1, as exponents are not read. Spaces are skipped even inside a number, but a
// leading line break ends it at once. Text without a number gives 0.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, ReadExactTable,
    ::testing::Values(
        ReadCase{u"4.6", "23/5"}, ReadCase{u"4.60", "23/5"}, ReadCase{u"４．６", "23/5"}, ReadCase{u" 4.6 ", "23/5"},
        ReadCase{u"4.6cm", "23/5"}, ReadCase{u"4 . 6", "23/5"}, ReadCase{u"4.5999999", "45999999/10000000"},
        ReadCase{u"0.1", "1/10"}, ReadCase{u".5", "1/2"}, ReadCase{u"-0.25", "-1/4"}, ReadCase{u"－３", "-3"},
        ReadCase{u"12.", "12"}, ReadCase{u"1.2.3", "6/5"}, ReadCase{u"3/4", "3"}, ReadCase{u"1,000", "1"},
        ReadCase{u"", "0"}, ReadCase{u"abc", "0"}, ReadCase{u"-", "0"}, ReadCase{u"\r\n12", "0"},
        ReadCase{u"1e3", "1"}, ReadCase{u"&H1F", "31"}, ReadCase{u"&O17", "15"}, ReadCase{u"&H", "0"},
        ReadCase{u"3265920", "3265920"}, ReadCase{u"644751.9", "6447519/10"}));

TEST(ReadExact, AgreesWithReadNumberOnTheValueItReads)
{
    // The two readings differ only in precision, never in where they stop.
    for (const std::u16string text : {u"0.3", u"12cm", u"１２．５", u"-7.25kg", u"  .125", u"&HFF", u"x1"})
        EXPECT_EQ(NearestDouble(ReadExact(text)), ReadNumber(text)) << std::string(text.begin(), text.end());
}

TEST(ReadExact, KeepsEveryDigitOfALongNumber)
{
    // These 51 digits are far beyond a double's 17 or so; scaling by 10^21 makes the value whole,
    // so it can be compared with an integer built from text.
    const Exact x = ReadExact(u"123456789012345678901234567890.000000000000000000001");
    EXPECT_EQ(x * Exact(mpz_class("1000000000000000000000")),
              Exact(mpz_class("123456789012345678901234567890000000000000000000001")));
}

// Going through a double would break the case just above the tie: doubles near 2^24 lie about
// 3.7e-9 apart, so the added 1e-9 would vanish and the remaining tie would fall to 16777216.
TEST(NearestSingle, RoundsOnceToTheNearestFloatWithTiesToEven)
{
    EXPECT_EQ(NearestSingle(ExactDecimal("0.3")), 0.3f);
    EXPECT_EQ(NearestSingle(ExactDecimal("644751.9")), 644751.9f);
    EXPECT_EQ(NearestSingle(ExactRatio(1, 3)), 1.0f / 3.0f);
    // 2^24 + 1 lies halfway between two floats: the even one wins.
    EXPECT_EQ(NearestSingle(Exact(16777217)), 16777216.0f);
    // Also a tie, between 16777218 and 16777220, but here the even significand is the upper one.
    EXPECT_EQ(NearestSingle(Exact(16777219)), 16777220.0f);
    // Just above the halfway point goes up: one rounding, not two.
    EXPECT_EQ(NearestSingle(Exact(16777217) + ExactRatio(1, 1000000000)), 16777218.0f);
    EXPECT_EQ(NearestDouble(ExactDecimal("0.1")), 0.1);
}

struct RoundCase {
    const char* value;
    long floor;
    long even;
};

TEST(Rounding, FloorGoesDownAndHalfEvenBreaksTiesToTheEvenNeighbour)
{
    // The negative rows tell floor from truncation: -2.4 floors to -3, though its nearest whole
    // number is -2.
    const RoundCase cases[] = {{"2.5", 2, 2}, {"3.5", 3, 4}, {"2.4999", 2, 2}, {"2.5001", 2, 3}, {"7", 7, 7},
                               {"-2.5", -3, -2}, {"-2.4", -3, -2}, {"0.5", 0, 0}, {"1.5", 1, 2}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(FloorExact(ExactDecimal(c.value)), Exact(c.floor)) << c.value;
        EXPECT_EQ(RoundHalfEven(ExactDecimal(c.value)), Exact(c.even)) << c.value;
    }
}

struct FormatCase {
    const char* value;
    const char* text;
    // Significant digits, without leading or trailing zeros: 362880 has 5, 0.05 has 1 and 0 has
    // none.
    int digits;
};

TEST(FormatExact, ShowsTerminatingDecimalsExactlyAndTheRestAsSingles)
{
    const FormatCase cases[] = {
        {"4.6", "4.6", 2},         {"362880", "362880", 5},   {"3265920", "3265920", 6}, {"0.05", "0.05", 1},
        {"-12.25", "-12.25", 4},   {"0", "0", 0},             {"644751.9", "644751.9", 7}, {"1000", "1000", 1},
        {"0.0001234", "0.0001234", 4}, {"12345.67", "12345.67", 7},
        // Past seven significant digits the text is that of the nearest Single.
        {"342.8571428", "342.8571", 10}, {"12345.678", "12345.68", 8},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatExact(ExactDecimal(c.value)), c.text) << c.value;
        EXPECT_EQ(SignificantDigits(ExactDecimal(c.value)), c.digits) << c.value;
    }
    // -1 marks a value whose decimals never end, here because of the 7 in the denominator.
    EXPECT_EQ(SignificantDigits(ExactRatio(2400, 7)), -1);
    EXPECT_EQ(FormatExact(ExactRatio(2400, 7)), FormatSingle(2400.0f / 7.0f));
    EXPECT_EQ(FormatExact(ExactRatio(1, 3)), "0.3333333");
}

// The stride of 9973 takes 1003 numerators across the range, each tried at four scales; 9974 over
// 1000, for example, must survive as 9.974.
TEST(FormatExact, ItsTextReadsBackAsTheSameValueUpToSevenDigits)
{
    // Every decimal of up to seven digits with up to three after the point.
    for (long n = 1; n < 10000000; n += 9973) {
        for (long scale : {1L, 10L, 100L, 1000L}) {
            const Exact x = ExactRatio(n, scale);
            const std::string text = FormatExact(x);
            // Widening char by char is enough because the formatted text is plain ASCII.
            EXPECT_EQ(ReadExact(std::u16string(text.begin(), text.end())), x) << text;
        }
    }
}

// Unlike ReadExact, which takes 6/5 from "1.2.3", ExactDecimal throws, so a mistyped table value
// fails its test instead of being read in part.
TEST(ExactDecimal, RefusesWhatIsNotADecimal)
{
    EXPECT_THROW(ExactDecimal("1.2.3"), std::invalid_argument);
    EXPECT_THROW(ExactDecimal(""), std::invalid_argument);
    EXPECT_THROW(ExactDecimal("3cm"), std::invalid_argument);
    EXPECT_THROW(ExactRatio(1, 0), std::domain_error);
}

} // namespace
} // namespace sansu
