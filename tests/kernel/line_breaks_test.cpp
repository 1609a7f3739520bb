// Where a line of Japanese text may break, by the rules alone: no font, no
// widths, only where the phrases of the windows' texts begin and end.
#include "frame/line_breaks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sansu {
namespace {

struct PhraseCase {
    std::u16string text;
    Boundary weakest;
    std::vector<std::u16string> phrases;
};

class PhraseTable : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(PhraseTable, ThePhrasesBreakWhereALineMay)
{
    const PhraseCase& c = GetParam();
    std::vector<std::u16string> phrases;
    for (const std::u16string_view p : Phrases(c.text, c.weakest))
        phrases.emplace_back(p);
    EXPECT_EQ(phrases, c.phrases);
}

INSTANTIATE_TEST_SUITE_P(
    WindowTexts, PhraseTable,
    ::testing::Values(
        // After a particle before a kanji, and after any hiragana before one.
        PhraseCase{u"タマちゃんの応用問題", Boundary::Blank, {u"タマちゃんの応用問題"}},
        PhraseCase{u"タマちゃんの応用問題", Boundary::Particle, {u"タマちゃんの", u"応用問題"}},
        PhraseCase{u"百ます応用問題", Boundary::Particle, {u"百ます応用問題"}},
        PhraseCase{u"百ます応用問題", Boundary::Word, {u"百ます", u"応用問題"}},
        PhraseCase{u"分数のたし算", Boundary::Particle, {u"分数のたし算"}},
        PhraseCase{u"分数のたし算", Boundary::Word, {u"分数のたし", u"算"}},
        // After blanks and punctuation; the blanks stay with the phrase before.
        PhraseCase{u"エレベーター  かけ算、わり算", Boundary::Blank, {u"エレベーター  ", u"かけ算、", u"わり算"}},
        PhraseCase{u"エレベーター  かけ算、わり算", Boundary::Word,
                   {u"エレベーター  ", u"かけ", u"算、", u"わり", u"算"}},
        // The slash of a score ends a phrase and never begins one.
        PhraseCase{u"85てん／100てん", Boundary::Word, {u"85てん／", u"100てん"}},
        // A particle standing alone stays with the word before it.
        PhraseCase{u"レベル\u3000を えらんで", Boundary::Word, {u"レベル\u3000を ", u"えらんで"}},
        // A letter, its equals sign and its value stay together, blanks or not;
        // a comma after a blank still never begins a line.
        PhraseCase{u"Ａ = 39 、Ｂ =  39", Boundary::Blank, {u"Ａ = 39 、", u"Ｂ =  39"}},
        PhraseCase{u"", Boundary::Word, {}}));

struct StartCase {
    char16_t c;
    bool mustNotStart;
};

TEST(LineBreaks, ClosingMarksSmallKanaAndTheLongVowelNeverBeginALine)
{
    const StartCase cases[] = {{u'、', true}, {u'。', true}, {u'」', true}, {u'）', true}, {u'ー', true},
                               {u'っ', true}, {u'ゃ', true}, {u'ャ', true}, {u'／', true}, {u'！', true},
                               {u'あ', false}, {u'ア', false}, {u'「', false}, {u'算', false}, {u'1', false}};
    for (const StartCase& c : cases)
        EXPECT_EQ(MustNotStartLine(c.c), c.mustNotStart) << std::hex << int(c.c);
}

} // namespace
} // namespace sansu
