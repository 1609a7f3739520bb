// Texts with their readings written beside them in ruby marks.
#include "reading/furigana_setting.h"
#include "reading/learned_kanji.h"
#include "reading/ruby_text.h"
#include "reading/kana_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace sansu {
namespace {

// Feeds marked texts, where 《》 holds the reading of the base before it, through the functions that
// take them apart. ShownText keeps the bases, SpokenText puts the readings in their place, and
// RubySpans lists the pieces in order; WithoutShownStart cuts the beginning off and leaves the
// rest marked. Two smaller groups check the kanji lists by school grade and the furigana switch
// with its watchers.
struct Marked {
    std::u16string_view marked;
    std::u16string_view shown;
    std::u16string_view spoken;
    std::vector<std::u16string> readBases; // the bases given readings, in order
};

TEST(RubyText, ShownAndSpokenFromOneMarkedText)
{
    // Without a ｜ the base is the run of kanji right before the 《, with 々 counted as kanji: in
    // ６年生《ねんせい》 the digit stays outside and is spoken as 6. A ｜ sets the start by hand, and of two
    // the nearer one counts, so the first in ｜あ｜い《い》 remains text.
    const Marked cases[] = {
        {u"公倍数《こうばいすう》の 計算《けいさん》", u"公倍数の 計算", u"こうばいすうの けいさん", {u"公倍数", u"計算"}},
        {u"最小《さいしょう》公倍数《こうばいすう》", u"最小公倍数", u"さいしょうこうばいすう", {u"最小", u"公倍数"}},
        {u"小《ちい》さい順《じゅん》", u"小さい順", u"ちいさいじゅん", {u"小", u"順"}},
        {u"｜５／50《50ぶんの5》です", u"５／50です", u"50ぶんの5です", {u"５／50"}},
        {u"６年生《ねんせい》", u"６年生", u"6ねんせい", {u"年生"}},
        {u"｜６年生《ろくねんせい》", u"６年生", u"ろくねんせい", {u"６年生"}},
        {u"色々《いろいろ》", u"色々", u"いろいろ", {u"色々"}},
        {u"ひらがな", u"ひらがな", u"ひらがな", {}},
        // Marks that give no reading are written text, and show as such.
        {u"《よみ》", u"《よみ》", u"《よみ》", {}},
        {u"漢字《》", u"漢字《》", u"漢字《》", {}},
        {u"｜あいう", u"｜あいう", u"｜あいう", {}},
        {u"｜あ｜い《い》", u"｜あい", u"｜あい", {u"い"}},
        {u"漢字《かんじ", u"漢字《かんじ", u"漢字《かんじ", {}},
    };
    for (const Marked& c : cases) {
        EXPECT_EQ(ShownText(c.marked), c.shown) << ToUtf8(c.marked);
        EXPECT_EQ(SpokenText(c.marked), c.spoken) << ToUtf8(c.marked);
        std::vector<std::u16string> read;
        // Spans with an empty reading are the plain text between the bases.
        for (const RubySpan& span : RubySpans(c.marked))
            if (!span.reading.empty())
                read.push_back(span.base);
        EXPECT_EQ(read, c.readBases) << ToUtf8(c.marked);
    }
}

TEST(RubyText, ACounterTakenFromTheStartOfWords)
{
    // The count is in shown characters, blanks included, so 2 removes " 枚" together with its
    // reading. A count that ends inside a base gives nothing, because the reading cannot be
    // divided.
    const std::tuple<std::u16string_view, std::size_t, std::optional<std::u16string_view>> cases[] = {
        {u" 枚《まい》　あります", 2, u"　あります"},
        {u"本《ほん》の　木《き》", 1, u"の　木《き》"},
        {u"時間《じかん》で", 1, std::nullopt}, // 時 alone would cut 時間
        {u"cm です", 2, u" です"},
        {u"あ", 0, u"あ"},
    };
    for (const auto& [marked, count, rest] : cases) {
        const std::optional<std::u16string> got = WithoutShownStart(marked, count);
        // Stops the test on a mismatch, so that *got below is never taken from an empty result.
        ASSERT_EQ(got.has_value(), rest.has_value()) << ToUtf8(marked);
        if (rest) {
            EXPECT_EQ(ShownText(*got), ShownText(*rest)) << ToUtf8(marked);
            EXPECT_EQ(SpokenText(*got), SpokenText(*rest)) << ToUtf8(marked);
        }
    }
}

TEST(LearnedKanji, TheGradeOfEachKanji)
{
    // Grade 0 means the character is in none of the grade lists, whether it is a kanji such as 丈
    // or no kanji at all.
    const std::pair<char16_t, int> cases[] = {
        {u'一', 1}, {u'算', 2}, {u'倍', 3}, {u'約', 4}, {u'比', 5}, {u'簡', 6}, {u'丈', 0}, {u'戻', 0}, {u'あ', 0}, {u'6', 0},
    };
    for (const auto& [kanji, grade] : cases)
        EXPECT_EQ(LearnedInGrade(kanji), grade) << ToUtf8(std::u16string(1, kanji));
    int count = 0;
    // Each of these kanji is one UTF-16 unit, so the sizes add up to the number of kanji; a
    // character dropped from or added to a list shows here.
    for (std::u16string_view grade : kLearnedKanji)
        count += static_cast<int>(grade.size());
    EXPECT_EQ(count, 1026);
    // Kana, blanks and 々 do not count against a text; 大丈夫 fails because of 丈.
    EXPECT_TRUE(AllKanjiLearned(u"毎日 色々"));
    EXPECT_FALSE(AllKanjiLearned(u"大丈夫"));
}

TEST(FuriganaSetting, WatchersHearEachChangeUntilTheyStop)
{
    // The setting is shared by the whole program, so the test puts it back at the end, and it
    // works from either starting value.
    const bool before = FuriganaShown();
    std::vector<bool> heard;
    const std::function<void()> stop = WatchFurigana([&heard](bool shown) { heard.push_back(shown); });
    SetFuriganaShown(!before);
    SetFuriganaShown(!before); // no change: nothing to hear
    SetFuriganaShown(before);
    // The watcher holds a reference to the local list, so it has to be stopped before the test
    // returns.
    stop();
    SetFuriganaShown(!before);
    SetFuriganaShown(before);
    EXPECT_EQ(heard, (std::vector<bool>{!before, before}));
    EXPECT_EQ(FuriganaShown(), before);
}

} // namespace
} // namespace sansu
