// A problem read as one sentence: words from their readings, numbers with
// the counters after them, a number over a denominator as a fraction.
#include "reading/kana_text.h"
#include "sheet/spoken_text.h"

#include <gtest/gtest.h>

namespace sansu {
namespace {

// Takes the piece by value and returns the changed copy, so it can wrap a factory call right
// inside a case's initializer list.
Piece joined(Piece piece)
{
    piece.joined = true;
    return piece;
}

// The sentence is only a view, which holds here because each one points at a string literal.
struct Read {
    std::vector<Piece> pieces;
    std::u16string_view sentence;
};

TEST(ProblemSentence, WordsNumbersAndCountersAsAPupilSaysThem)
{
    // The denominator is said first, whichever side of the slash the pieces put it on: 5 then ／50
    // gives 50ぶんの5, while 2／ then 5 gives 5ぶんの2. Counters change with their number, as in いっぽん,
    // さんぼん and ふたり. An unspoken number drops out of the sentence, so the 本 after it goes back to
    // plain ほん.
    const Read cases[] = {
        {{Piece::read(u"えんぴつが "), joined(Piece::number(u"3")), joined(Piece::read(u"本《ほん》あります"))},
         u"えんぴつが さんぼんあります"},
        {{Piece::number(u"1"), Piece::read(u"本《ほん》の 木《き》")}, u"いっぽんの き"},
        {{Piece::number(u"2"), Piece::read(u" 人《にん》で")}, u"ふたりで"},
        {{Piece::number(u"10"), Piece::word(u"　にん　のせた")}, u"じゅうにん のせた"},
        {{Piece::number(u"1"), joined(Piece::word(u"L"))}, u"いちリットル"},
        {{Piece::number(u"0.4"), joined(Piece::word(u"メートル"))}, u"れいてんよんメートル"},
        {{Piece::number(u"5"), Piece::read(u" ／50の 量《りょう》")}, u"50ぶんの5の りょう"},
        {{Piece::number(u"7"), joined(Piece::read(u" ／１０です"))}, u"10ぶんの7です"},
        {{Piece::read(u"土地《とち》が　2／"), joined(Piece::number(u"5")), joined(Piece::word(u"  うれました"))},
         u"とちが 5ぶんの2 うれました"},
        {{Piece::number(u"300"), Piece::read(u" 坪《つぼ》の　土地《とち》が　2／"), joined(Piece::number(u"5"))},
         u"300 つぼの とちが 5ぶんの2"},
        {{Piece::number(u"500"), joined(Piece::read(u"｜分　１《ぶんの いち》、"))}, u"500ぶんの いち、"},
        // A counter cut out of a word that has one reading is no counter there.
        {{Piece::number(u"3"), Piece::read(u"時計《とけい》")}, u"3 とけい"},
        {{Piece::number(u"3.14"), Piece::sign(u"×"), Piece::number(u"12345")},
         u"さんてんいちよん かける いちまんにせんさんびゃくよんじゅうご"},
        {{Piece::read(u"確率《かくりつ》を"), Piece::unspoken(Piece::number(u"3")), Piece::read(u"本《ほん》")},
         u"かくりつを ほん"},
    };
    for (const Read& c : cases) {
        Problem p{.pieces = c.pieces};
        // The sentence is streamed again as UTF-8 so that a failure shows readable kana.
        EXPECT_EQ(ProblemSentence(p), c.sentence) << ToUtf8(ProblemSentence(p));
    }
}

TEST(ProblemSentence, TheLabelsTextWithItsMarks)
{
    // The said piece is heard but not part of the label, so neither expected text below contains
    // こたえは.
    Problem p{.pieces = {Piece::read(u"定価《ていか》 "), joined(Piece::number(u"100")), joined(Piece::read(u" 円《えん》の")),
                         Piece::said(u"こたえは")}};
    EXPECT_EQ(MarkedWords(p), u"定価《ていか》 100 円《えん》の");
    EXPECT_EQ(ShownText(MarkedWords(p)), u"定価 100 円の");
}

TEST(ProblemSentence, AWrongAnswerSaysTheCorrectOneAsANumberIsSaid)
{
    // One wrong problem with three answers, picked by index: a decimal is spelled out in kana, a
    // whole number keeps its digits, and an empty expected answer reads なし.
    Problem p{.answers = {{.expected = u"28.26"}, {.expected = u"12"}, {.expected = {}}}, .right = false};
    EXPECT_EQ(MarkText(p, 0), u"まちがい。 こたえは にじゅうはってんにろく");
    EXPECT_EQ(MarkText(p, 1), u"まちがい。 こたえは 12");
    EXPECT_EQ(MarkText(p, 2), u"まちがい。 こたえは なし");
}

} // namespace
} // namespace sansu
