// The table of counters: a number and the counter after it, as a pupil says them.
#include "reading/counters.h"
#include "reading/kana_text.h"

#include <gtest/gtest.h>
#include <tuple>

namespace sansu {
namespace {

// Checks three lookups against tables of kana. CountedReading joins a number to its counter with
// the sound changes between them, DateReading says a month and a day, and CounterAtStart finds a
// counter at the head of the words that follow a number. The first and the last return an
// optional, empty where no counter applies, so their tests check for a value before reading it.
struct Counted {
    std::u16string_view number;
    std::u16string_view counter;
    std::u16string_view said;
};

TEST(Counters, ANumberAndItsCounterAsAPupilSaysThem)
{
    // The end of the number and the counter change each other: 1本 is いっぽん, 3本 さんぼん, yet 3分 is さんぷん
    // and 6冊 keeps ろく. Some readings hold for the whole number only: 1人 is ひとり and 2人 ふたり, but 12人
    // is じゅうににん. Others follow the last digit, as よっか does in both 14日 and 24日. Full-width digits
    // and letters read like ASCII ones.
    const Counted cases[] = {
        {u"1", u"人", u"ひとり"},
        {u"2", u"人", u"ふたり"},
        {u"3", u"人", u"さんにん"},
        {u"4", u"人", u"よにん"},
        {u"12", u"人", u"じゅうににん"},
        {u"14", u"人", u"じゅうよにん"},
        {u"10", u"にん", u"じゅうにん"},
        {u"1", u"本", u"いっぽん"},
        {u"2", u"本", u"にほん"},
        {u"3", u"本", u"さんぼん"},
        {u"4", u"本", u"よんほん"},
        {u"6", u"本", u"ろっぽん"},
        {u"8", u"本", u"はっぽん"},
        {u"10", u"本", u"じゅっぽん"},
        {u"100", u"本", u"ひゃっぽん"},
        {u"300", u"本", u"さんびゃっぽん"},
        {u"1000", u"本", u"せんぼん"},
        {u"3", u"匹", u"さんびき"},
        {u"1", u"杯", u"いっぱい"},
        {u"1", u"分", u"いっぷん"},
        {u"3", u"分", u"さんぷん"},
        {u"4", u"分", u"よんぷん"},
        {u"5", u"分", u"ごふん"},
        {u"10", u"分", u"じゅっぷん"},
        {u"2", u"分の", u"にぶんの"},
        {u"6", u"個", u"ろっこ"},
        {u"10", u"個", u"じゅっこ"},
        {u"100", u"個", u"ひゃっこ"},
        {u"1500", u"回", u"せんごひゃっかい"},
        {u"8", u"頭", u"はっとう"},
        {u"1", u"冊", u"いっさつ"},
        {u"6", u"冊", u"ろくさつ"},
        {u"1", u"点", u"いってん"},
        {u"1", u"日", u"いちにち"},
        {u"2", u"日", u"ふつか"},
        {u"10", u"日", u"とおか"},
        {u"11", u"日", u"じゅういちにち"},
        {u"14", u"日", u"じゅうよっか"},
        {u"20", u"日", u"はつか"},
        {u"24", u"日", u"にじゅうよっか"},
        {u"100", u"日", u"ひゃくにち"},
        {u"4", u"時", u"よじ"},
        {u"7", u"時", u"しちじ"},
        {u"9", u"時間", u"くじかん"},
        {u"4", u"円", u"よえん"},
        {u"1500", u"円", u"せんごひゃくえん"},
        {u"5", u"万円", u"ごまんえん"},
        {u"4", u"年", u"よねん"},
        {u"6", u"年生", u"ろくねんせい"},
        {u"4", u"月", u"しがつ"},
        {u"9", u"月", u"くがつ"},
        {u"3", u"枚", u"さんまい"},
        {u"1", u"L", u"いちリットル"},
        {u"0.5", u"L", u"れいてんごリットル"},
        {u"12.56", u"cm", u"じゅうにてんごろくセンチメートル"},
        {u"５０", u"Ｋｇ", u"ごじゅうキログラム"},
        {u"7.85", u"倍", u"ななてんはちごばい"},
        {u"1", u"兆円", u"いっちょうえん"},
        {u"8", u"才", u"はっさい"},
        {u"140", u"試合", u"ひゃくよんじゅっしあい"},
        {u"1", u"尺", u"いっしゃく"},
        {u"6", u"間", u"ろっけん"},
        {u"1", u"反", u"いったん"},
        {u"10", u"石", u"じゅっこく"},
        {u"4", u"畳", u"よじょう"},
        {u"1", u"海里", u"いっかいり"},
    };
    for (const Counted& c : cases) {
        const std::optional<std::u16string> said = CountedReading(c.number, c.counter);
        ASSERT_TRUE(said.has_value()) << ToUtf8(c.number) << ToUtf8(c.counter);
        EXPECT_EQ(*said, c.said) << ToUtf8(c.number) << ToUtf8(c.counter);
    }
    // Neither an unlisted counter nor a number written in kanji gets a guessed reading; the result
    // is empty.
    EXPECT_FALSE(CountedReading(u"3", u"ます").has_value());
    EXPECT_FALSE(CountedReading(u"三", u"本").has_value());
}

TEST(Counters, DatesAsAPupilSaysThem)
{
    // The first of a month is ついたち here, while CountedReading gives いちにち for 1日, so a date cannot
    // simply be built from the counter table. A blank parts the month from the day.
    const std::tuple<int, int, std::u16string_view> cases[] = {
        {1, 1, u"いちがつ ついたち"},   {4, 2, u"しがつ ふつか"},     {7, 10, u"しちがつ とおか"},
        {9, 14, u"くがつ じゅうよっか"}, {12, 15, u"じゅうにがつ じゅうごにち"}, {6, 20, u"ろくがつ はつか"},
        {11, 24, u"じゅういちがつ にじゅうよっか"}, {10, 31, u"じゅうがつ さんじゅういちにち"},
    };
    for (const auto& [month, day, said] : cases)
        EXPECT_EQ(DateReading(month, day), said) << month << "/" << day;
}

struct Start {
    std::u16string_view text;
    std::u16string_view counter; // empty: none
    // Characters from the start of the text to the end of the counter, blanks before it included:
    // " 人の" gives 2, one for the blank and one for 人.
    std::size_t length = 0;
};

TEST(Counters, TheCounterAWordBeginsWith)
{
    // The longest counter wins: 時間 over 時, 分の over 分, mL over m. A Latin unit must not be the
    // start of a longer word, so "max" holds no m. The name comes back as written, so a full-width
    // ｍ stays full-width.
    const Start cases[] = {
        {u"　枚　あります", u"枚", 2},
        {u" 人の　のりものに", u"人", 2},
        {u"時間で", u"時間", 2},
        {u"時に", u"時", 1},
        {u"分の１を", u"分の", 2},
        {u"cm です", u"cm", 2},
        {u"m ,", u"m", 1},
        {u"ｍの", u"ｍ", 1},
        {u"mL", u"mL", 2},
        {u"max", u"", 0},
        {u"これは", u"", 0},
        {u"", u"", 0},
    };
    for (const Start& c : cases) {
        const std::optional<CounterAt> at = CounterAtStart(c.text);
        if (c.counter.empty()) {
            EXPECT_FALSE(at.has_value()) << ToUtf8(c.text);
            // Without a counter there is nothing to dereference below.
            continue;
        }
        ASSERT_TRUE(at.has_value()) << ToUtf8(c.text);
        EXPECT_EQ(at->name, c.counter) << ToUtf8(c.text);
        EXPECT_EQ(at->length, c.length) << ToUtf8(c.text);
    }
}

} // namespace
} // namespace sansu
