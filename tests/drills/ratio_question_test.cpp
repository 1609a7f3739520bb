// The applied ratio or percentage question: draw order, texts, expected
// answers and the single-precision comparison of a typed answer.
#include "fraction/ratio_question.h"

#include "frame/qt_kernel.h"
#include "kernel/format_number.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

struct Pair {
    int k;     // tenths of the whole that make the part
    int whole; // 10..90 in tens
};

// Scripts one draw: per pair k, then the whole; then the kind.
void scriptQuestion(ScriptedRandom& random, const std::array<Pair, RatioQuestion::kPairs>& pairs, int kind)
{
    for (const Pair& p : pairs)
        random.pushOneBased({p.k}, 9).pushOneBased({p.whole / 10}, 9);
    random.pushOneBased({kind}, 4);
}

struct KindCase {
    int kind;
    int whole;
    int k;
    const char* text;
    const char* shown; // the expected answer as the red label shows it
    std::vector<std::string> numbers; // the numbers in the text, in reading order
    std::vector<QString> accepted;
    std::vector<QString> rejected;
};

const KindCase kKindCases[] = {
    {1, 30, 3, "  あたりが 9 枚　あります 、　ぜんぶ　で　30　枚　あるとして　当たる　確率をもとめなさい。　", "0.3",
     {"9", "30"}, {"0.3", ".3", " 0.3 ", "0.30"}, {"30", "3/10", "3", "0.31", ""}},
    {2, 30, 3, "  今月の　出費 9 万円です、 先月は　30 万円　先月比　を　求めよ", "0.3",
     {"9", "30"}, {"0.3", ".3"}, {"30", "3/10", ""}},
    {3, 50, 3, "  定価 50 円の商品を　15　円 ねさげして　うります　何パーセントオフになりますか　　", "30",
     {"50", "15"}, {"30", "30.0", "30%"}, {"0.3", ".3", "3/10", "15", ""}},
    {4, 50, 3,
     "   定員  50 人の　のりものに  15　にん　のせたばあい　じょうしゃりつ　何パーセントか　もとめなさい。", "30",
     {"50", "15"}, {"30", "30円"}, {"0.3", "3/10", ""}},
};

TEST(RatioQuestion, EachKindAsksItsTextAndAcceptsItsOwnFormOfTheAnswer)
{
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.kind);
        // The asked pair sits at index `kind`; every other pair differs, so
        // taking the wrong pair changes the text.
        std::array<Pair, RatioQuestion::kPairs> pairs{{{9, 90}, {8, 80}, {7, 70}, {6, 60}, {5, 40}}};
        pairs[c.kind] = {c.k, c.whole};
        ScriptedRandom random;
        scriptQuestion(random, pairs, c.kind);

        RatioQuestion q;
        q.draw(random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        EXPECT_EQ(q.kind(), c.kind);
        EXPECT_EQ(q.text(), c.text);
        // As a sheet holds it: words and numbers, each joined to the one
        // before it, that make the text again.
        std::string joined;
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i < q.pieces().size(); ++i) {
            const Piece& piece = q.pieces()[i];
            const std::string text = QString::fromStdU16String(piece.text).toStdString();
            joined += text;
            EXPECT_EQ(piece.joined, i > 0) << i;
            EXPECT_EQ(piece.kind, i % 2 ? Piece::Kind::Number : Piece::Kind::Word) << i;
            if (piece.kind == Piece::Kind::Number)
                numbers.push_back(text);
        }
        EXPECT_EQ(joined, c.text);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(FormatSingle(q.expected()), c.shown);
        for (const QString& typed : c.accepted)
            EXPECT_TRUE(q.isCorrect(ReadNumber(typed))) << typed.toStdString();
        for (const QString& typed : c.rejected)
            EXPECT_FALSE(q.isCorrect(ReadNumber(typed))) << typed.toStdString();
    }
}

TEST(RatioQuestion, PartsAreWholeNumbersOfTenthsOfEachWhole)
{
    ScriptedRandom random;
    scriptQuestion(random, {{{1, 10}, {9, 90}, {5, 20}, {4, 70}, {7, 30}}}, 2);
    RatioQuestion q;
    q.draw(random);
    EXPECT_EQ(q.wholes(), (std::array<float, 5>{10, 90, 20, 70, 30}));
    EXPECT_EQ(q.parts(), (std::array<float, 5>{1, 81, 10, 28, 21}));
}

// Every drawable pair: a tenth for the ratios, a whole percentage for the
// percentages. The percentage is computed in double before it becomes a
// Single; done in single precision, 15 / 50 x 100 would miss 30.
TEST(RatioQuestion, EveryDrawablePairGivesAnExactTenthOrPercentage)
{
    for (int kind = 1; kind <= 4; ++kind)
        for (int whole = 10; whole <= 90; whole += 10)
            for (int k = 1; k <= 9; ++k) {
                std::array<float, 5> wholes{};
                std::array<float, 5> parts{};
                wholes[kind] = static_cast<float>(whole);
                parts[kind] = static_cast<float>(whole * k / 10);
                RatioQuestion q;
                q.set(wholes, parts, kind);
                const bool percent = kind >= 3;
                const QString typed = percent ? QString::number(k * 10) : QStringLiteral("0.%1").arg(k);
                EXPECT_TRUE(q.isCorrect(ReadNumber(typed)))
                    << "kind " << kind << " whole " << whole << " k " << k;
                EXPECT_EQ(FormatSingle(q.expected()), typed.toStdString());
            }
}

TEST(RatioQuestion, BeforeAnyDrawThereIsNoTextAndZeroIsTheAnswer)
{
    const RatioQuestion q;
    EXPECT_EQ(q.kind(), 0);
    EXPECT_TRUE(q.text().empty());
    EXPECT_TRUE(q.pieces().empty());
    EXPECT_EQ(q.expected(), 0.0f);
    EXPECT_TRUE(q.isCorrect(ReadNumber(QString())));
    EXPECT_FALSE(q.isCorrect(0.3));
}

} // namespace
} // namespace sansu::test
