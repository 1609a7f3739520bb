// The equal-fractions-and-reduction drill: draws, expected answers and grading.
#include "number/equal_fractions_model.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <numeric>

namespace sansu {
namespace {

using Model = EqualFractionsModel;

// The draws of one level, each as its lowest value and how many values it has.
struct Range {
    int first, count;
    // The last value is inclusive: a base of {41, 199} runs from 41 to 239.
    int last() const { return first + count - 1; }
};
// The first three ranges feed the four equal-fraction problems, the last three the eight
// reductions. In every level the largest part, 3, is below the smallest whole, 4, so w - k is at
// least 1 and no reduction has a zero numerator.
struct LevelRanges {
    int level;
    Range numerator, denominator, factor, base, whole, part;
};
constexpr LevelRanges kLevels[] = {
    {1, {1, 5}, {6, 9}, {2, 4}, {2, 9}, {4, 5}, {1, 3}},
    {2, {1, 15}, {15, 49}, {2, 4}, {11, 29}, {4, 6}, {1, 3}},
    {3, {1, 19}, {20, 39}, {2, 4}, {41, 199}, {4, 9}, {1, 3}},
};

// One Start's draws, as the values they give.
struct Draws {
    // Index i of n, d and m belongs to equal-fraction problem i: 0 and 1 are enlarged, 2 and 3
    // shrunk. Index i of c and wk belongs to reduction i, which is problem 4 + i in the model's
    // arrays.
    std::array<int, 4> n, d, m;
    std::array<int, 8> c;
    std::array<std::pair<int, int>, 8> wk; // whole w, part k
};

void Script(test::ScriptedRandom& random, const LevelRanges& r, const Draws& draws)
{
    // Turns a value into its zero-based offset within the range, so callers must pass values that
    // lie inside it. A whole of 6 at level 1 is pushed as 2 out of 5.
    auto push = [&random](int value, const Range& range) { random.push(value - range.first, range.count); };
    // The order is part of what is tested: each group is drawn completely before the next, and
    // only whole and part alternate. That makes 4 + 4 + 4 + 8 + 16 = 36 draws; reordering these
    // loops would hand values to the wrong quantity.
    for (int v : draws.n) push(v, r.numerator);
    for (int v : draws.d) push(v, r.denominator);
    for (int v : draws.m) push(v, r.factor);
    for (int v : draws.c) push(v, r.base);
    for (auto [w, k] : draws.wk) {
        push(w, r.whole);
        push(k, r.part);
    }
}

// Level 1: 3/7 enlarged by 4 and 2/9 by 2; 3/7 shrunk from 12/28 and 5/6 from
// 15/18; then 20/30 (c 5, w 6, k 2), 3/4 of 7, 2/4 of 2, ...
const Draws kWorked{
    .n = {3, 2, 3, 5},
    .d = {7, 9, 7, 6},
    .m = {4, 2, 4, 3},
    .c = {5, 7, 2, 10, 3, 9, 4, 6},
    .wk = {{{6, 2}, {4, 1}, {4, 2}, {8, 3}, {5, 1}, {7, 3}, {8, 2}, {6, 3}}},
};

Model StartedWorked()
{
    test::ScriptedRandom random;
    Script(random, kLevels[0], kWorked);
    Model model;
    model.start(1, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    return model;
}

// The answers that score full marks on kWorked.
Model::Answers RightAnswers()
{
    // The first four denominators stay 0 because those problems show their denominator and ask
    // only for the numerator. From index 4 on both numbers are asked: w 8 and k 2 give 6/8, so
    // index 10 holds 3 over 4.
    Model::Answers a;
    a.numerators = {12, 4, 3, 5, 2, 3, 1, 5, 4, 4, 3, 1};
    a.denominators = {0, 0, 0, 0, 3, 4, 2, 8, 5, 7, 4, 2};
    return a;
}

TEST(EqualFractionsModel, StartDrawsThirtySixNumbersInTheirOrder)
{
    const Model model = StartedWorked();
    // Enlarging: the shown fraction as drawn, the given denominator m times D.
    EXPECT_EQ(model.numerators()[0], 3.0f);
    EXPECT_EQ(model.denominators()[0], 7.0f);
    EXPECT_EQ(model.givenDenominators()[0], 28.0f);
    EXPECT_EQ(model.givenDenominators()[1], 18.0f);
    // Shrinking: the shown fraction enlarged, the given denominator as drawn.
    EXPECT_EQ(model.numerators()[2], 12.0f);
    EXPECT_EQ(model.denominators()[2], 28.0f);
    EXPECT_EQ(model.givenDenominators()[2], 7.0f);
    EXPECT_EQ(model.numerators()[3], 15.0f);
    EXPECT_EQ(model.denominators()[3], 18.0f);
    EXPECT_EQ(model.givenDenominators()[3], 6.0f);
    // Reductions: (w - k) c over w c, all bases drawn before the wholes and parts.
    const float shown[8][2] = {{20, 30}, {21, 28}, {4, 8}, {50, 80}, {12, 15}, {36, 63}, {24, 32}, {18, 36}};
    // The shown table starts at the first reduction, problem 4, hence the shift by 4.
    for (int i = 4; i < 12; ++i) {
        EXPECT_EQ(model.numerators()[i], shown[i - 4][0]) << i;
        EXPECT_EQ(model.denominators()[i], shown[i - 4][1]) << i;
    }
}

TEST(EqualFractionsModel, EveryDrawStaysInsideItsLevelsRange)
{
    for (const LevelRanges& r : kLevels) {
        for (const bool high : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << r.level << (high ? " highest" : " lowest"));
            test::ScriptedRandom random;
            // One unit value per draw, 36 in all. 0.99999994f is the largest float below 1, so it
            // selects the top value of each range without reaching one past it.
            for (int i = 0; i < 36; ++i)
                random.pushUnit(high ? 0.99999994f : 0.0f);
            Model model;
            model.start(r.level, random);
            EXPECT_EQ(random.remaining(), 0u);
            auto pick = [high](const Range& range) { return static_cast<float>(high ? range.last() : range.first); };
            const float m = pick(r.factor);
            EXPECT_EQ(model.numerators()[0], pick(r.numerator));
            EXPECT_EQ(model.denominators()[0], pick(r.denominator));
            // Problem 0 is enlarged, so the factor shows in its given denominator; problem 2 is
            // shrunk, so the factor is already in the numerator it displays.
            EXPECT_EQ(model.givenDenominators()[0], m * pick(r.denominator));
            EXPECT_EQ(model.numerators()[2], m * pick(r.numerator));
            const float c = pick(r.base);
            const float w = pick(r.whole);
            // Problem 11 is the last reduction, so its values also depend on all earlier draws
            // having been taken. At level 1 the highest draws are c 10, w 8 and k 3, shown as
            // 50/80.
            EXPECT_EQ(model.denominators()[11], w * c);
            EXPECT_EQ(model.numerators()[11], (w - pick(r.part)) * c);
        }
    }
}

TEST(EqualFractionsModel, EveryDrawnReductionIsExpectedInLowestTerms)
{
    // Every base, whole and part of every level: the answer is (w - k) / w in
    // lowest terms, whatever c is.
    for (const LevelRanges& r : kLevels) {
        for (int c = r.base.first; c <= r.base.last(); ++c)
            for (int w = r.whole.first; w <= r.whole.last(); ++w)
                for (int k = r.part.first; k <= r.part.last(); ++k) {
                    // The draws for the equal fractions are fillers that lie in range at every
                    // level. All eight reductions get the same c, w and k, so a single start tests
                    // one combination.
                    Draws draws{};
                    draws.n.fill(1);
                    draws.d.fill(r.denominator.first);
                    draws.m.fill(2);
                    draws.c.fill(c);
                    draws.wk.fill({w, k});
                    test::ScriptedRandom random;
                    Script(random, r, draws);
                    Model model;
                    model.start(r.level, random);
                    // The expected results do not depend on what was typed, so empty answers are
                    // enough to read them.
                    const Model::Grading g = model.grade({}).value();
                    // For w 8 and k 2 the divisor is gcd(6, 8) = 2, giving 3/4 for any base. The
                    // numerator is checked on the first reduction and the denominator on the last,
                    // and the assertions stop at the first mismatch instead of reporting
                    // thousands.
                    const int divisor = std::gcd(w - k, w);
                    ASSERT_EQ(g.numerators[4], static_cast<float>((w - k) / divisor)) << c << " " << w << " " << k;
                    ASSERT_EQ(g.denominators[11], static_cast<float>(w / divisor)) << c << " " << w << " " << k;
                }
    }
}

TEST(EqualFractionsModel, ScoresFivePerEqualFractionAndTenPerFullyReducedFraction)
{
    const Model model = StartedWorked();
    const Model::Answers right = RightAnswers();
    // Full marks are 4 * 5 + 8 * 10 = 100.
    const Model::Grading full = model.grade(right).value();
    EXPECT_EQ(full.score, 100);
    EXPECT_EQ(full.numerators[0], 12.0f); // 3/7 = 12/28
    EXPECT_EQ(full.numerators[2], 3.0f);  // 12/28 = 3/7
    EXPECT_EQ(full.numerators[4], 2.0f);  // 20/30 = 2/3
    EXPECT_EQ(full.denominators[4], 3.0f);
    // Untouched answers are all zero and cannot score by accident, since no expected numerator is
    // 0.
    EXPECT_EQ(model.grade(Model::Answers{}).value().score, 0);

    // A second Grade gives the same result.
    const Model::Grading again = model.grade(right).value();
    EXPECT_EQ(again.numerators, full.numerators);
    EXPECT_EQ(again.denominators, full.denominators);
    EXPECT_EQ(again.score, 100);

    // Each row replaces one problem in otherwise perfect answers, so the score shows what that
    // problem costs: 5 for an equal fraction, 10 for a reduction. A reduction earns nothing for
    // half an answer or for an equal but unreduced fraction such as 4/6 for 2/3.
    const struct {
        const char* what;
        int problem;
        double numerator, denominator;
        int score;
    } wrong[] = {
        {"an equal fraction's numerator", 1, 5, 0, 95},
        {"20/30 reduced only by 5", 4, 4, 6, 90},
        {"a numerator without its denominator", 5, 3, 0, 90},
        {"a denominator without its numerator", 5, 0, 4, 90},
        {"the fraction itself, unreduced", 6, 4, 8, 90},
    };
    for (const auto& w : wrong) {
        // A fresh copy per row keeps the mistakes from adding up.
        Model::Answers typed = right;
        typed.numerators[w.problem] = w.numerator;
        typed.denominators[w.problem] = w.denominator;
        const Model::Grading g = model.grade(typed).value();
        EXPECT_EQ(g.score, w.score) << w.what;
        EXPECT_FALSE(g.correct[w.problem]) << w.what;
    }
}

// The sheet of one draw, as a page prints it and a screen reader reads it:
// an equal fraction is the shown fraction, "＝" and the pupil's numerator
// over the given denominator; a reduction the shown fraction alone, its two
// boxes after it. The expected answers are those Grade shows.
TEST(EqualFractionsModel, TheSheetReadsEachProblemAndExpectsWhatGradeShows)
{
    const Model model = StartedWorked();
    const Sheet& sheet = model.sheet();
    ASSERT_TRUE(sheet.started);
    ASSERT_EQ(sheet.problems.size(), 12u);
    const struct {
        int problem;
        std::vector<Piece> pieces;
        std::u16string sentence;
        std::vector<std::u16string> expected; // numerator, then denominator
    } cases[] = {
        {0, {Piece::fraction(u"3", u"7"), Piece::sign(u"＝"), Piece::boxOver(0, u"28")}, u"7ぶんの3 は 28ぶんのしかく",
         {u"12"}},
        {2, {Piece::fraction(u"12", u"28"), Piece::sign(u"＝"), Piece::boxOver(0, u"7")},
         u"28ぶんの12 は 7ぶんのしかく", {u"3"}},
        {4, {Piece::fraction(u"20", u"30"), Piece::said(u"を やくぶん")}, u"30ぶんの20 を やくぶん", {u"2", u"3"}},
        {11, {Piece::fraction(u"18", u"36"), Piece::said(u"を やくぶん")}, u"36ぶんの18 を やくぶん", {u"1", u"2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const Problem& p = sheet.problems[static_cast<std::size_t>(c.problem)];
        EXPECT_EQ(p.title, ProblemTitle(c.problem + 1));
        EXPECT_EQ(p.pieces, c.pieces);
        EXPECT_EQ(ProblemSentence(p), c.sentence);
        ASSERT_EQ(p.answers.size(), c.expected.size());
        for (std::size_t a = 0; a < c.expected.size(); ++a) {
            EXPECT_EQ(p.answers[a].part, a == 0 ? u"ぶんし" : u"ぶんぼ");
            EXPECT_EQ(p.answers[a].expected, c.expected[a]);
        }
        EXPECT_EQ(p.points, Model::points(c.problem));
    }
    ASSERT_EQ(sheet.sections.size(), 2u);
    EXPECT_EQ(sheet.sections[0].heading, u"1)  次の分数の空白部分を こたえてください。");
    EXPECT_EQ(sheet.sections[1].heading, u"２)  次の分数の約分をしましょう。");
    EXPECT_EQ(sheet.sections[0].problems + sheet.sections[1].problems, 12);
    EXPECT_EQ(sheet.sections[0].problems, 4);
}

} // namespace
} // namespace sansu
