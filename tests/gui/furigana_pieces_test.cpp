// ふりがな go over the words a sixth grader cannot read yet, and only those:
// a word whose kanji are all among the 1,026 of grades 1 to 6 carries none;
// one with a kanji beyond them carries the reading of the whole word.
#include "frame/ruby_fit.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace sansu {
namespace {

struct Case {
    const char16_t* marks;
    QList<RubyPiece> pieces;
};

TEST(FuriganaPieces, OnlyWordsWithAKanjiNotLearnedCarryTheirReading)
{
    const Case cases[] = {
        {u"毎日《まいにち》 あそんで", {{QStringLiteral("毎日 あそんで")}}},
        {u"苦手《にがて》な人《ひと》も 大丈夫《だいじょうぶ》！",
         {{QStringLiteral("苦手な人も ")}, {QStringLiteral("大丈夫"), QStringLiteral("だいじょうぶ")}, {QStringLiteral("！")}}},
        {u"帯分数《たいぶんすう》は仮分数《かぶんすう》に戻《もど》して",
         {{QStringLiteral("帯分数は仮分数に")}, {QStringLiteral("戻"), QStringLiteral("もど")}, {QStringLiteral("して")}}},
        // A number and its counter carry one reading, said as a pupil says them.
        {u"｜３塁《さんるい》ランナー", {{QStringLiteral("３塁"), QStringLiteral("さんるい")}, {QStringLiteral("ランナー")}}},
        {u"何坪《なんつぼ》", {{QStringLiteral("何坪"), QStringLiteral("なんつぼ")}}},
        // 々 repeats a kanji learned.
        {u"色々《いろいろ》な", {{QStringLiteral("色々な")}}},
        // Digits and letters read otherwise carry no ふりがな: they hold no kanji.
        {u"｜５０Ｋｇ《ごじゅうキログラム》の", {{QStringLiteral("５０Ｋｇの")}}},
        // The reading shown is as spoken: its digits in ASCII.
        {u"｜１周《1しゅう》", {{QStringLiteral("１周")}}},
        {u"｜１寸法師《いっすんぼうし》", {{QStringLiteral("１寸法師")}}},
        {u"多摩川《たまがわ》に", {{QStringLiteral("多摩川"), QStringLiteral("たまがわ")}, {QStringLiteral("に")}}},
    };
    for (const Case& c : cases) {
        const QString marks = QString::fromUtf16(c.marks);
        EXPECT_EQ(FuriganaPieces(marks), c.pieces) << marks.toStdString();
        const bool carries = std::any_of(c.pieces.begin(), c.pieces.end(), [](const RubyPiece& p) { return !p.ruby.isEmpty(); });
        EXPECT_EQ(CarriesFurigana(marks), carries) << marks.toStdString();
    }
}

} // namespace
} // namespace sansu
