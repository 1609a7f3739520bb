// Reading a typed answer: the value the drills grade.
#include "kernel/read_number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace sansu {
namespace {

struct Case {
    std::u16string text;
    double value;
};

class ReadNumberTable : public ::testing::TestWithParam<Case> {};

TEST_P(ReadNumberTable, ReadsTheLeadingNumber)
{
    const Case& c = GetParam();
    EXPECT_EQ(ReadNumber(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, ReadNumberTable,
    ::testing::Values(
        // The reading rules of an answer box.
        Case{u"", 0}, Case{u"12", 12}, Case{u"  12  ", 12}, Case{u"1 2", 12}, Case{u"12\r\n", 12},
        Case{u"\r\n12", 0}, Case{u"3/4", 3}, Case{u"0.5", 0.5}, Case{u".5", 0.5}, Case{u"12cm", 12},
        Case{u"1,000", 1}, Case{u"-3", -3}, Case{u"+7", 7}, Case{u"024", 24}, Case{u"24.0", 24},
        Case{u"0.3", 0.3}, Case{u"1.2.3", 1.2}, Case{u"\t4\n2", 42}, Case{u"abc", 0}, Case{u"12.", 12},
        Case{u"&H1F", 31}, Case{u"&hff", 255}, Case{u"&O17", 15}, Case{u"&H", 0}, Case{u"&", 0},
        Case{u"&HG", 0}, Case{u"&O8", 0},
        // What the Japanese input method types reads the same as ASCII.
        Case{u"１２", 12}, Case{u"０．５", 0.5}, Case{u"－３", -3}, Case{u"\u22123", -3}, Case{u"＋４", 4},
        Case{u"１\u3000２", 12}, Case{u"\u300012\u3000", 12}, Case{u"２４ｃｍ", 24}, Case{u"３／４", 3},
        // Lone signs and points hold no number.
        Case{u"-", 0}, Case{u"+", 0}, Case{u".", 0}, Case{u"-.", 0}, Case{u"-.5", -0.5}, Case{u"--1", 0},
        Case{u"1e3", 1}, Case{u"\u00bd", 0}));

// &H and &O values beyond 2^53 are rounded once, from the exact whole
// number, to the nearest double (ties to even); reading them digit by digit
// in double would round at every step and drift.
TEST(ReadNumber, LongHexAndOctalValuesAreRoundedOnce)
{
    // 2^57 + 24 lies nearer 2^57 + 32 than 2^57.
    EXPECT_EQ(ReadNumber(u"&H200000000000018"), 144115188075855904.0);
    EXPECT_EQ(ReadNumber(u"&O10000000000000000030"), 144115188075855904.0);
    EXPECT_EQ(ReadNumber(u"&O143015234445271162246"), 1783893608888591616.0);
    // 2^53 + 1 is a tie and goes to the even neighbour 2^53; 2^53 + 3 goes up.
    EXPECT_EQ(ReadNumber(u"&H20000000000001"), 9007199254740992.0);
    EXPECT_EQ(ReadNumber(u"&H20000000000003"), 9007199254740996.0);
    // Leading zeros change nothing, and 64 bits and more still read exactly.
    EXPECT_EQ(ReadNumber(u"&H000000000000000000000000001F"), 31.0);
    EXPECT_EQ(ReadNumber(u"&HFFFFFFFFFFFFFFFF"), 18446744073709551616.0);
    EXPECT_EQ(ReadNumber(u"&H1" + std::u16string(255, u'0')), std::ldexp(1.0, 1020));
    EXPECT_EQ(ReadNumber(u"&O777777777777777777777x"), 9223372036854775808.0);
}

TEST(ReadNumber, AnyInputGivesAFiniteValue)
{
    const std::u16string longDigits(5000, u'9');
    const std::u16string tiny = u"0." + std::u16string(5000, u'0') + u"1";
    const std::u16string longHex = u"&H" + std::u16string(5000, u'F');
    const std::u16string longOctal = u"&O" + std::u16string(5000, u'7');
    EXPECT_EQ(ReadNumber(longDigits), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumber(u"-" + longDigits), -std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumber(tiny), 0.0);
    EXPECT_EQ(ReadNumber(longHex), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumber(longOctal), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadNumber(std::u16string(1, u'\0') + u"12"), 0.0);
    // Lone surrogates and other odd code units simply stop the reading.
    EXPECT_EQ(ReadNumber(u"7\xD800" u"8"), 7.0);
}

} // namespace
} // namespace sansu
