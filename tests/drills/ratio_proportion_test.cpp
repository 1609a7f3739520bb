// The ratio-and-proportion drill's model with scripted draws.
#include "ratio_geometry/ratio_proportion_model.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <ostream>

namespace sansu::test {
namespace {

using Model = RatioProportionModel;

struct Draw {
    int a, m, c;
};

struct Pair {
    int k, tens; // the part is tens x 10 x k / 10; the whole is tens x 10
};

// The question's 11 draws: (k, whole / 10) for five pairs, then the kind.
void scriptQuestion(ScriptedRandom& random, const std::array<Pair, 5>& pairs, int kind)
{
    for (const Pair& p : pairs) {
        random.push(p.k - 1, 9);
        random.push(p.tens - 1, 9);
    }
    random.push(kind - 1, 4);
}

void scriptProportions(ScriptedRandom& random, const std::array<Draw, 8>& draws, int na, int nc)
{
    for (const Draw& d : draws) {
        random.push(d.a - 1, na);
        random.push(d.m - 1, 5);
        random.push(d.c - 1, nc);
    }
}

float missingTerm(int i, const Draw& d)
{
    // Proportions 0, 1, 4, 5 miss m x m x c; 2, 3, 6, 7 miss 100 x c.
    const bool inner = Model::arrangement(i) == Model::Arrangement::MissingThird
        || Model::arrangement(i) == Model::Arrangement::MissingFirst;
    return static_cast<float>(inner ? d.m * d.m * d.c : 100 * d.c);
}

struct LevelCase {
    int level, na, nc;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level; }

class RatioProportionLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RatioProportionLevels, DrawsAMCPerProportionThenTheQuestion)
{
    const auto [level, na, nc] = GetParam();
    // The ends of each range, and a differing from c, so that a wrong range
    // or a wrong order of the three draws gives other numbers.
    const std::array<Draw, 8> draws{{{na, 5, 1}, {1, 1, nc}, {2, 2, 2}, {3, 3, nc}, {na - 1, 4, 3},
                                     {5, 5, nc - 1}, {7, 1, 4}, {na, 2, nc}}};
    ScriptedRandom random;
    scriptProportions(random, draws, na, nc);
    scriptQuestion(random, {{{1, 9}, {2, 8}, {3, 5}, {9, 1}, {5, 2}}}, 3);

    Model model;
    model.start(level, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);

    const Model::Grading g = model.grade({}, 0.0).value();
    for (int i = 0; i < Model::kProportions; ++i) {
        SCOPED_TRACE(i);
        const Draw& d = draws[i];
        EXPECT_EQ(model.p()[i], static_cast<float>(d.m * d.a));
        EXPECT_EQ(model.q()[i], static_cast<float>(10 * d.a));
        EXPECT_EQ(model.t()[i], static_cast<float>(10 * d.m * d.c));
        EXPECT_EQ(g.expected[i], missingTerm(i, d));
    }
    // Kind 3 asks about pair 3: a price of 10 yen cut by 9.
    EXPECT_EQ(model.question().kind(), 3);
    EXPECT_EQ(model.question().wholes()[3], 10.0f);
    EXPECT_EQ(model.question().parts()[3], 9.0f);
    EXPECT_EQ(g.questionExpected, 90.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, RatioProportionLevels,
                         ::testing::Values(LevelCase{1, 9, 9}, LevelCase{2, 19, 19}, LevelCase{3, 99, 49}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(RatioProportionModel, EveryDrawableProportionHasAWholeMissingTerm)
{
    // All values level 3 can draw (the other levels draw a subset): computed
    // in double and kept as a Single, the missing term is exactly whole.
    int wrong = 0;
    for (int a = 1; a <= 99; ++a)
        for (int m = 1; m <= 5; ++m)
            for (int c = 1; c <= 49; ++c)
                for (int i = 0; i < Model::kProportions; ++i) {
                    const float x = Model::expected(i, static_cast<float>(m * a), static_cast<float>(10 * a),
                                                    static_cast<float>(10 * m * c));
                    if (x != missingTerm(i, {a, m, c}))
                        ++wrong;
                }
    EXPECT_EQ(wrong, 0);
    // The largest terms of level 3.
    EXPECT_EQ(Model::expected(0, 495, 990, 2450), 1225.0f);
    EXPECT_EQ(Model::expected(6, 495, 990, 2450), 4900.0f);
}

class RatioProportionGrading : public ::testing::Test {
protected:
    // Level 1: missing terms 0: 4x4x3=48  1: 2x2x9=36  2: 500  3: 100
    //          4: 5x5x1=25  5: 1x1x7=7  6: 900  7: 200;
    // the question is kind 4 on pair 4: 20 seats, 6 riders, 30 percent.
    void SetUp() override
    {
        scriptProportions(random, {{{2, 4, 3}, {5, 2, 9}, {9, 3, 5}, {1, 1, 1}, {4, 5, 1}, {3, 1, 7},
                                    {8, 2, 9}, {6, 4, 2}}},
                          9, 9);
        scriptQuestion(random, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {3, 2}}}, 4);
        model.start(1, random);
        ASSERT_EQ(random.remaining(), 0u);
    }

    ScriptedRandom random;
    Model model;
};

TEST_F(RatioProportionGrading, TenPointsPerTermAndTwentyForTheQuestion)
{
    constexpr Model::Terms kRight{48, 36, 500, 100, 25, 7, 900, 200};
    struct Case {
        const char* what;
        Model::Terms typed;
        double question;
        std::int16_t score;
        std::array<bool, 8> correct;
        bool questionCorrect;
    };
    const std::array<bool, 8> all{true, true, true, true, true, true, true, true};
    const Case cases[] = {
        {"everything right", kRight, 30, 100, all, true},
        {"terms right, question wrong", kRight, 0.3, 80, all, false},
        {"only the question", {}, 30, 20, {}, true},
        {"the other arrangement's term", {36, 48, 100, 500, 7, 25, 200, 900}, 29, 0, {}, false},
        {"the given terms typed back", {120, 180, 150, 10, 50, 70, 180, 80}, 30, 20, {}, true},
        // A term is compared exactly: a value that would round to the same
        // Single is still wrong.
        {"near misses", {48.000001, 36, 499.99999, 100, 25, 7.0000001, 900, 200}, 30, 70,
         {false, true, false, true, true, false, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Model::Grading g = model.grade(c.typed, c.question).value();
        EXPECT_EQ(g.score, c.score);
        EXPECT_EQ(g.correct, c.correct);
        EXPECT_EQ(g.questionCorrect, c.questionCorrect);
        EXPECT_EQ(g.questionExpected, 30.0f);
        for (int i = 0; i < Model::kProportions; ++i)
            EXPECT_EQ(g.expected[i], static_cast<float>(kRight[i])) << i;
    }
}

// The sheet of the fixture's draw, as a page prints it and a screen reader
// reads it: each proportion's terms and signs left to right with its
// missing term a box, its answer as Grade shows it; then the question in
// its words and its two numbers.
TEST_F(RatioProportionGrading, TheSheetReadsEachProportionAsItStands)
{
    const Sheet& s = model.sheet();
    ASSERT_EQ(s.problems.size(), 9u);
    const struct {
        const char16_t* read;
        const char16_t* expected;
    } proportions[8] = {
        {u"8 たい 20 は しかく たい 120", u"48"},   {u"10 たい 50 は しかく たい 180", u"36"},
        {u"27 たい 90 は 150 たい しかく", u"500"}, {u"1 たい 10 は 10 たい しかく", u"100"},
        {u"しかく たい 50 は 20 たい 40", u"25"},   {u"しかく たい 70 は 3 たい 30", u"7"},
        {u"180 たい しかく は 16 たい 80", u"900"}, {u"80 たい しかく は 24 たい 60", u"200"},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const Problem& p = s.problems[i];
        EXPECT_EQ(ProblemSentence(p), proportions[i].read);
        ASSERT_EQ(p.answers.size(), 1u);
        EXPECT_EQ(p.answers[0].expected, proportions[i].expected);
        EXPECT_EQ(p.points, 10);
    }
    // 20 seats and 6 riders: 30 percent.
    const Problem& question = s.problems[8];
    std::vector<Piece::Kind> kinds;
    std::u16string shown;
    for (const Piece& piece : question.pieces) {
        kinds.push_back(piece.kind);
        shown += piece.text;
    }
    using K = Piece::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Word, K::Number, K::Word, K::Number, K::Word}));
    EXPECT_EQ(question.pieces[1].text, u"20");
    EXPECT_EQ(question.pieces[3].text, u"6");
    EXPECT_EQ(shown, u"   定員  20 人の　のりものに  6　にん　のせたばあい　じょうしゃりつ　何パーセントか　もとめなさい。");
    EXPECT_EQ(question.answers[0].expected, u"30");
    EXPECT_EQ(question.points, 20);
    // The window's rows: four proportions, four two to a row, the question under its own heading.
    ASSERT_EQ(s.sections.size(), 3u);
    EXPECT_EQ(s.sections[0].problems + s.sections[1].problems, 8);
    EXPECT_EQ(s.sections[1].columns, 2);
    EXPECT_EQ(s.sections[2].problems, 1);
}

} // namespace
} // namespace sansu::test
