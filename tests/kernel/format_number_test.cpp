// Showing a number: 7 significant digits for a Single, 15 for a double.
#include "kernel/format_number.h"

#include <gtest/gtest.h>
#include <limits>

namespace sansu {
namespace {

// Compares the three number formatters with exact text: a table of floats for seven significant
// digits, then single checks for doubles at fifteen digits and for integers. Zero loses its sign,
// and NaN and positive infinity give an empty text.
TEST(FormatSingle, ShowsSevenSignificantDigitsWithoutTrailingZeros)
{
    // 200.0f / 3.0f is stored as about 66.666664, so seven digits give 66.66666 and not 66.66667.
    // 12345678 has eight digits: the last is rounded away and a zero holds its place.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.0f, "12"},          {0.5f, "0.5"},       {1.0f / 3.0f, "0.3333333"}, {2.0f / 3.0f, "0.6666667"},
        {200.0f / 3.0f, "66.66666"}, {0.0f, "0"},    {-0.0f, "0"},               {-3.0f, "-3"},
        {-0.25f, "-0.25"},      {0.3f, "0.3"},       {4704.0f, "4704"},          {6369993.0f, "6369993"},
        {909999.0f, "909999"},  {0.0001f, "0.0001"}, {1.5e-5f, "0.000015"},      {12345678.0f, "12345680"},
        {1e10f, "10000000000"}, {100.0f, "100"},     {9.9999999f, "10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSingle(c.value), c.text) << "for " << c.value;
}

TEST(FormatSingle, HasNoTextForValuesThatAreNotNumbers)
{
    EXPECT_EQ(FormatSingle(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(FormatSingle(std::numeric_limits<float>::infinity()), "");
}

TEST(FormatDouble, ShowsFifteenSignificantDigits)
{
    EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.333333333333333");
    // The sum is 0.30000000000000004 in double; the stray 4 is the seventeenth digit, so fifteen
    // digits leave 0.3.
    EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatDouble(123456789012.5), "123456789012.5");
    EXPECT_EQ(FormatDouble(-2.5), "-2.5");
}

TEST(FormatInteger, WritesPlainDigits)
{
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(32767), "32767");
    EXPECT_EQ(FormatInteger(-5), "-5");
}

} // namespace
} // namespace sansu
