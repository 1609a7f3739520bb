// Numbers as a pupil says them, and as a screen reader is given them.
#include "reading/number_reading.h"
#include "reading/kana_text.h"

#include <gtest/gtest.h>

namespace sansu {
namespace {

// Compares number texts with their kana. ReadNumberWords splits a number into words, or returns
// nothing for a text it does not take, and JoinedWords puts the words together for comparison.
// SpokenNumber is the form for a screen reader and always yields a text: digits, kana, or the
// input as it was.
struct Said {
    std::u16string_view shown;
    std::u16string_view kana;
};

TEST(NumberReading, WholeNumbersDecimalsAndSigns)
{
    // Sound changes depend on what follows: 1000 is せん but 10000000 is いっせんまん, and 8 before the
    // point becomes はっ. Digits after the point are said one by one, zeros too: 0.05 ends in れいご.
    // Leading zeros are dropped.
    const Said cases[] = {
        {u"0", u"れい"},
        {u"7", u"なな"},
        {u"10", u"じゅう"},
        {u"11", u"じゅういち"},
        {u"24", u"にじゅうよん"},
        {u"100", u"ひゃく"},
        {u"300", u"さんびゃく"},
        {u"600", u"ろっぴゃく"},
        {u"800", u"はっぴゃく"},
        {u"999", u"きゅうひゃくきゅうじゅうきゅう"},
        {u"1000", u"せん"},
        {u"3000", u"さんぜん"},
        {u"8000", u"はっせん"},
        {u"4704", u"よんせんななひゃくよん"},
        {u"10000", u"いちまん"},
        {u"12345", u"いちまんにせんさんびゃくよんじゅうご"},
        {u"100000", u"じゅうまん"},
        {u"10000000", u"いっせんまん"},
        {u"15000000", u"せんごひゃくまん"},
        {u"100000000", u"いちおく"},
        {u"100010000", u"いちおくいちまん"},
        {u"007", u"なな"},
        {u"3.14", u"さんてんいちよん"},
        {u"0.5", u"れいてんご"},
        {u"0.05", u"れいてんれいご"},
        {u"1.5", u"いってんご"},
        {u"8.2", u"はってんに"},
        {u"10.5", u"じゅってんご"},
        {u"62.8", u"ろくじゅうにてんはち"},
        {u"-2", u"マイナスに"},
        {u"６", u"ろく"},
        {u"３．１４", u"さんてんいちよん"},
    };
    for (const Said& c : cases) {
        const std::optional<NumberWords> words = ReadNumberWords(c.shown);
        ASSERT_TRUE(words.has_value()) << ToUtf8(c.shown);
        EXPECT_EQ(JoinedWords(*words), c.kana) << ToUtf8(c.shown);
    }
}

TEST(NumberReading, OnlyNumbersAreRead)
{
    // A point with no digit after it, a grouping comma and a trailing unit each spoil the whole
    // text; no leading part is read. The last text has 17 digits.
    for (std::u16string_view text : {u"", u"-", u".", u"3.", u"1.2.3", u"1,000", u"12cm", u"A", u"１２３４５６７８９０１２３４５６７"})
        EXPECT_FALSE(ReadNumberWords(text).has_value()) << ToUtf8(text);
}

TEST(NumberReading, ANumberAloneIsGivenInDigitsWhereAVoiceReadsThemRight)
{
    // Here the second field is the text for the voice, not always kana. Digits are kept up to
    // 9999, trimmed and made ASCII; 10000, decimals and negative numbers turn to kana.
    const Said cases[] = {
        {u"12", u"12"},
        {u" 12 ", u"12"},
        {u"9999", u"9999"},
        {u"１２", u"12"},
        {u"10000", u"いちまん"},
        {u"3.14", u"さんてんいちよん"},
        {u"-3", u"マイナスさん"},
        {u"あ", u"あ"},
        {u"3/4", u"3/4"},
    };
    for (const Said& c : cases)
        EXPECT_EQ(SpokenNumber(c.shown), c.kana) << ToUtf8(c.shown);
}

} // namespace
} // namespace sansu
