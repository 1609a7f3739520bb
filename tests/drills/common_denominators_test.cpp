// The common-denominators drill: draws, the least common denominator of every
// possible pair, and grading.
#include "number/common_denominators_model.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <numeric>

namespace sansu {
namespace {

using Model = CommonDenominatorsModel;

// The numerators and denominators each level draws from.
struct LevelRanges {
    int level;
    int numeratorLast;
    int denominatorFirst, denominatorLast;
};
constexpr LevelRanges kLevels[] = {{1, 5, 6, 14}, {2, 15, 15, 63}, {3, 19, 20, 58}};

// Scripts one Start: the drawn numerators, then the drawn denominators.
Model Started(int level, const std::array<int, 12>& n, const std::array<int, 12>& d)
{
    const LevelRanges& r = kLevels[level - 1];
    test::ScriptedRandom random;
    for (int v : n)
        random.push(v - 1, r.numeratorLast);
    for (int v : d)
        random.push(v - r.denominatorFirst, r.denominatorLast - r.denominatorFirst + 1);
    Model model;
    model.start(level, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    return model;
}

// Level 1 pairs: 2/8 and 1/6, 1/7 and 3/7, 2/6 and 5/9, 4/12 and 3/8, 5/10 and 2/14, 3/9 and 4/6.
Model Worked()
{
    return Started(1, {2, 1, 1, 3, 2, 5, 4, 3, 5, 2, 3, 4}, {8, 6, 7, 7, 6, 9, 12, 8, 10, 14, 9, 6});
}

// Both fractions of each pair of Worked() over their least common denominator.
const Model::Pair kWorkedExpected[Model::kPairs] = {
    {3, 2, 12}, {1, 3, 7}, {3, 5, 9}, {8, 9, 24}, {7, 2, 14}, {1, 2, 3},
};

Model::Answers Typing(const std::array<Model::Pair, Model::kPairs>& pairs)
{
    Model::Answers a;
    for (int j = 0; j < Model::kPairs; ++j) {
        a.numerators[2 * j] = pairs[j].first;
        a.numerators[2 * j + 1] = pairs[j].second;
        a.denominators[2 * j] = a.denominators[2 * j + 1] = pairs[j].denominator;
    }
    return a;
}

std::array<Model::Pair, Model::kPairs> WorkedExpected()
{
    std::array<Model::Pair, Model::kPairs> pairs;
    std::copy(std::begin(kWorkedExpected), std::end(kWorkedExpected), pairs.begin());
    return pairs;
}

TEST(CommonDenominatorsModel, StartShowsTheDrawnFractionsInLowestTerms)
{
    const Model model = Worked();
    const float shown[12][2] = {{1, 4}, {1, 6}, {1, 7}, {3, 7}, {1, 3}, {5, 9},
                                {1, 3}, {3, 8}, {1, 2}, {1, 7}, {1, 3}, {2, 3}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(model.numerators()[i], shown[i][0]) << i;
        EXPECT_EQ(model.denominators()[i], shown[i][1]) << i;
    }

    // An improper draw such as 15/15 shows as 1/1 and is brought to the other denominator.
    const Model level2 = Started(2, {15, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                 {15, 17, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    EXPECT_EQ(level2.numerators()[0], 1.0f);
    EXPECT_EQ(level2.denominators()[0], 1.0f);
    EXPECT_EQ(level2.grade({}).value().expected[0], (Model::Pair{17, 2, 17}));
}

TEST(CommonDenominatorsModel, EveryDrawStaysInsideItsLevelsRange)
{
    for (const LevelRanges& r : kLevels) {
        for (const bool high : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << r.level << (high ? " highest" : " lowest"));
            test::ScriptedRandom random;
            for (int i = 0; i < 24; ++i)
                random.pushUnit(high ? 0.99999994f : 0.0f);
            Model model;
            model.start(r.level, random);
            EXPECT_EQ(random.remaining(), 0u);
            // Equal draws on both sides: the pair is the one fraction twice, over its own denominator.
            const int n = high ? r.numeratorLast : 1;
            const int d = high ? r.denominatorLast : r.denominatorFirst;
            const int g = std::gcd(n, d);
            EXPECT_EQ(model.numerators()[11], static_cast<float>(n / g));
            EXPECT_EQ(model.denominators()[11], static_cast<float>(d / g));
        }
    }
}

// Every pair of fractions any level can draw: the pair is brought to the
// least common multiple of the shown denominators, with the numerators that
// keep each fraction's value.
TEST(CommonDenominatorsModel, EveryPossibleDrawIsBroughtToTheLeastCommonDenominator)
{
    long checked = 0;
    for (const LevelRanges& r : kLevels) {
        for (int da = r.denominatorFirst; da <= r.denominatorLast; ++da)
            for (int db = r.denominatorFirst; db <= r.denominatorLast; ++db)
                for (int na = 1; na <= r.numeratorLast; ++na)
                    for (int nb = 1; nb <= r.numeratorLast; ++nb) {
                        const int ga = std::gcd(na, da);
                        const int gb = std::gcd(nb, db);
                        const int lcd = std::lcm(da / ga, db / gb);
                        const Model::Pair want{static_cast<float>(na / ga * (lcd / (da / ga))),
                                               static_cast<float>(nb / gb * (lcd / (db / gb))),
                                               static_cast<float>(lcd)};
                        const Model::Pair got = Model::OverLeastCommonDenominator(Model::OverProduct(
                            static_cast<float>(na), static_cast<float>(da), static_cast<float>(nb),
                            static_cast<float>(db)));
                        if (got != want) {
                            ADD_FAILURE() << "level " << r.level << ": " << na << "/" << da << " and " << nb << "/"
                                          << db << " over " << got.denominator << " instead of " << lcd;
                            return;
                        }
                        ++checked;
                    }
    }
    EXPECT_EQ(checked, 5L * 5 * 9 * 9 + 15L * 15 * 49 * 49 + 19L * 19 * 39 * 39);
}

TEST(CommonDenominatorsModel, APairScoresOnlyWithAllFourNumbersOverTheLeastCommonDenominator)
{
    const Model model = Worked();
    const Model::Grading full = model.grade(Typing(WorkedExpected())).value();
    for (int j = 0; j < Model::kPairs; ++j)
        EXPECT_EQ(full.expected[j], kWorkedExpected[j]) << j;
    EXPECT_EQ(full.score, 100);
    EXPECT_EQ(model.grade(Model::Answers{}).value().score, 0);

    // A second Grade finds the same answers.
    const Model::Grading again = model.grade(Typing(WorkedExpected())).value();
    EXPECT_EQ(again.expected, full.expected);

    // Pairs 0 and 1 wrong: only the 17-point pairs score.
    std::array<Model::Pair, Model::kPairs> typed = WorkedExpected();
    typed[0] = {6, 4, 24}; // a common denominator, but not the least
    typed[1] = {1, 3, 0};
    const Model::Grading partly = model.grade(Typing(typed)).value();
    EXPECT_EQ(partly.score, 68);
    EXPECT_FALSE(partly.correct[0]);
    EXPECT_TRUE(partly.correct[2]);

    // Any one of the four numbers wrong loses the pair.
    for (int wrong = 0; wrong < 4; ++wrong) {
        Model::Answers answers = Typing(WorkedExpected());
        const int i = 2 * 3 + wrong % 2; // pair 3
        (wrong < 2 ? answers.numerators : answers.denominators)[i] += 1;
        EXPECT_EQ(model.grade(answers).value().score, 83) << "number " << wrong;
    }
}

// The sheet of one draw, as a page prints it and a screen reader reads it:
// each pair is its two shown fractions in lowest terms and what is asked of
// them, with four boxes after them; the expected answers are those Grade
// shows, both fractions over the one least common denominator.
TEST(CommonDenominatorsModel, TheSheetReadsEachPairAndExpectsItOverItsLeastCommonDenominator)
{
    const Model model = Worked();
    const Sheet& sheet = model.sheet();
    ASSERT_TRUE(sheet.started);
    ASSERT_EQ(sheet.problems.size(), 6u);
    const struct {
        int pair;
        std::u16string a[2], b[2]; // the shown fractions
        std::u16string sentence;
        std::vector<std::u16string> expected;
    } cases[] = {
        {0, {u"1", u"4"}, {u"1", u"6"}, u"4ぶんの1 と 6ぶんの1 を つうぶん", {u"3", u"12", u"2", u"12"}},
        {3, {u"1", u"3"}, {u"3", u"8"}, u"3ぶんの1 と 8ぶんの3 を つうぶん", {u"8", u"24", u"9", u"24"}},
    };
    const std::u16string parts[] = {u"1つめの ぶんし", u"1つめの ぶんぼ", u"2つめの ぶんし", u"2つめの ぶんぼ"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair);
        const Problem& p = sheet.problems[static_cast<std::size_t>(c.pair)];
        EXPECT_EQ(p.title, ProblemTitle(c.pair + 1));
        EXPECT_EQ(p.pieces, (std::vector<Piece>{Piece::fraction(c.a[0], c.a[1]), Piece::said(u"と"),
                                                Piece::fraction(c.b[0], c.b[1]), Piece::said(u"を つうぶん")}));
        EXPECT_EQ(ProblemSentence(p), c.sentence);
        ASSERT_EQ(p.answers.size(), 4u);
        for (std::size_t a = 0; a < 4; ++a) {
            EXPECT_EQ(p.answers[a].part, parts[a]);
            EXPECT_EQ(p.answers[a].expected, c.expected[a]);
        }
        EXPECT_EQ(p.points, Model::points(c.pair));
    }
    ASSERT_EQ(sheet.sections.size(), 1u);
    EXPECT_EQ(sheet.sections[0].heading, u"1)  (       )の中の分数を通分してください。");
    EXPECT_EQ(sheet.sections[0].problems, 6);
}

} // namespace
} // namespace sansu
