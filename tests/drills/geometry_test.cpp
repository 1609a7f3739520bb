// The geometry drill's model with scripted draws: the seventeen question
// templates, the placing of one template per row, the levels and the grading.
#include "kernel/compare.h"
#include "kernel/format_number.h"
#include "ratio_geometry/geometry_model.h"
#include "ratio_geometry/geometry_templates.h"
#include "ratio_geometry/word_pieces.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

using Model = GeometryModel;

struct Dims {
    int a, b, c;
};

// The templates each row can ask, written out on their own.
const std::vector<int> kGroups[Model::kRows] = {{0, 5, 14}, {1, 6, 10, 15}, {2, 7, 11, 16}, {3, 8, 12}, {4, 9, 13}};

// One level-1 Start (A and B from 1 to 5, C from 5 to 9): a triple per
// template, then the template drawn in each of the 51 passes.
void scriptLevel1(ScriptedRandom& random, const std::vector<Dims>& triples, const std::vector<int>& passes)
{
    for (int j = 0; j < Model::kTemplates; ++j) {
        const Dims d = j < static_cast<int>(triples.size()) ? triples[j] : Dims{1, 1, 5};
        random.push(d.a - 1, 5).push(d.b - 1, 5).push(d.c - 5, 5);
    }
    ASSERT_EQ(passes.size(), static_cast<std::size_t>(Model::kPasses));
    for (int t : passes)
        random.push(t, 17);
}

// 51 passes: `first` and then the first template of every other row, then
// `first` again until the passes are used up.
std::vector<int> passesAsking(int first)
{
    std::vector<int> passes{first};
    for (const std::vector<int>& group : kGroups)
        if (std::find(group.begin(), group.end(), first) == group.end())
            passes.push_back(group.front());
    passes.resize(Model::kPasses, first);
    return passes;
}

struct TemplateCase {
    int t, row;
    Dims dims;
    float expected;
    const char* text;
};

// Each template with a triple of its own: the question as the pupil reads
// it and the answer it expects.
const TemplateCase kTemplateCases[] = {
    {0, 0, {2, 3, 5}, 30,
     " 図形－１の直方体の体積をもとめなさい。    Ａ=2、 Ｂ=3、 C = 5 とします。"},
    {1, 1, {4, 5, 6}, 20,
     " 図形－１の 底面積をもとめなさい。    Ａ = 4 、Ｂ = 5 とします。"},
    {2, 2, {5, 4, 7}, 18,
     " 図形－１の 底辺の全長さ(U) を もとめなさい。    Ａ = 5、 Ｂ = 4 とします。  ヒント  U = 2 x(A + B) "},
    {3, 3, {3, 5, 9}, 144,
     " 図形－１の 側面積(AS) を もとめなさい。    Ａ = 3 、Ｂ = 5、  C = 9とします。  ヒント ! : 側面積  = 底の周長さ X 高さ "},
    {4, 4, {1, 1, 5}, 6,
     " 図形－１の 直方体の 面の数は いくつ　？　"},
    {5, 0, {2, 3, 5}, 235.5f,
     " 図形－１の直方体の重量をもとめなさい。 材質：鉄  比重 7.85  Ａ = 2 、Ｂ =  3、 C = 5 とします。ヒント！: 直方体の重量 = 直方体の体積ｘ比重 "},
    {6, 1, {3, 2, 8}, 6.75f,
     " 図形－2の 底面積をもとめなさい。円周率 = 3 として  (本当は 3.14****),  Ｄ = 3 とします。   ヒント！: 円の面積 = 円周率 ｘ 半径 ｘ 半径   "},
    {7, 2, {5, 4, 6}, 15,
     " 図形－２の 円柱の底面の 周長(U) を もとめなさい。    Ｄ = 5 とします。     ヒント : 円周長さ = ２ ｘ 円周率 ｘ 半径 = 円周率 x 直径  "},
    {8, 3, {3, 4, 7}, 27,
     " 図形－2 円柱の 体積 を もとめなさい。    Ｄ = 3 、Ｈ = 4とします。     ヒント ! :円の体積 = 円の面積 ｘ高さ  "},
    {9, 4, {4, 5, 9}, 60,
     " 図形－2  円柱 の 側面積を もとめなさい。Ｄ = 4 、Ｈ = 5とします。          ヒント ! :円の側面積 =円周長さ  ｘ高さ 　"},
    {10, 1, {5, 4, 9}, 90,
     " 図形－3 の 三角柱の体積をもとめなさい。 底辺 = 5 、高さ = 4、Ｈ = 9 とします。ヒント ! :三角柱の体積 = 底面積ｘ高さ  "},
    {11, 2, {5, 3, 6}, 7.5f,
     " 図形－３の 三角柱の底面積をもとめなさい。 底辺 =5 、高さ = 3 とします。"},
    {12, 3, {4, 5, 8}, 60,
     " 図形－3の三角柱の容器に 全高さの 3/4 まで 水をいれました 水の容積を もとめなさい。底辺 = 4 、高さ = 5 、Ｈ = 8 とします。  ヒント！ ：容積 = 底面積ｘ高さｘ  3 / 4  "},
    {13, 4, {5, 3, 7}, 28,
     " 図形-4 台形の 面積を もとめなさい。長辺 = 5 、短辺 = 3 、高さ = 7とします。  ヒント ! :  台形の面積  = （短辺＋長辺)÷2  X 高さ "},
    {14, 0, {2, 2, 5}, 6,
     " 図形－４の 台形の 底面をもつ   四角柱の 面の数は いくつ　？　"},
    {15, 1, {2, 5, 9}, 63,
     " 図形-5 ドーナツ型 の 面積を もとめなさい。   円の半径 を それぞれ 2 、 5とします。  ヒント ! :  ドーナツ型の面積  = 大きい円の面積 － 小さい円の面積  "},
    {16, 2, {5, 2, 7}, 441,
     " 図形-5 ドーナツ型 の 底面をもつ、 高さ = 7体積を もとめなさい。   円の半径 を それぞれ  5 、  2とします。ヒント ! :  ドーナツ型 円柱の体積  = 底面の面積 ｘ 高さ　"},
};

TEST(GeometryModel, EveryTemplateAsksItsQuestionAndExpectsItsAnswer)
{
    for (const TemplateCase& c : kTemplateCases) {
        SCOPED_TRACE(c.t);
        std::vector<Dims> triples(Model::kTemplates, Dims{1, 1, 5});
        triples[c.t] = c.dims;
        ScriptedRandom random;
        scriptLevel1(random, triples, passesAsking(c.t));
        Model model;
        model.start(1, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0); // no row was left for a further draw
        const Model::Row& row = model.rows()[c.row];
        EXPECT_EQ(row.templateIndex, c.t);
        EXPECT_EQ(row.text, c.text);
        EXPECT_EQ(row.expected, c.expected);
    }
}

// The sheet holds each question as the window shows it, for a page to
// print: its words with every dimension put into them a number of its own,
// in reading order and joined to the words without a blank; its answer as
// Grade shows it.
TEST(GeometryModel, TheSheetHoldsEachQuestionAsItsWordsAndTheNumbersPutIntoThem)
{
    const std::map<int, std::vector<std::u16string>> numbers = {
        {0, {u"2", u"3", u"5"}}, {4, {}}, {11, {u"5", u"3"}}, {16, {u"7", u"5", u"2"}}};
    for (const TemplateCase& c : kTemplateCases) {
        SCOPED_TRACE(c.t);
        std::vector<Dims> triples(Model::kTemplates, Dims{1, 1, 5});
        triples[c.t] = c.dims;
        ScriptedRandom random;
        scriptLevel1(random, triples, passesAsking(c.t));
        Model model;
        model.start(Choice{.level = 1}, random);
        const Problem& p = model.sheet().problems[c.row];
        std::u16string shown;
        std::vector<std::u16string> put;
        for (const Piece& piece : p.pieces) {
            if (piece.unseen) {
                // The window's rule for circles, said after a question that uses it.
                EXPECT_EQ(&piece, &p.pieces.back());
                EXPECT_TRUE(GeometryTemplates()[c.t].piRule);
                EXPECT_EQ(piece.text, u"えんしゅうりつ さんてんいちよん を 3 として けいさんしてください。");
                continue;
            }
            EXPECT_TRUE(piece.joined);
            shown += piece.text;
            if (piece.kind == Piece::Kind::Number)
                put.push_back(piece.text);
        }
        EXPECT_EQ(shown, Utf16(c.text));
        if (numbers.count(c.t)) {
            EXPECT_EQ(put, numbers.at(c.t));
        }
        EXPECT_EQ(p.answers[0].expected, Utf16(FormatSingle(c.expected)));
        if (c.t == 0) {
            EXPECT_EQ(ProblemSentence(p), u"ずけい－1のちょくほうたいのたいせきをもとめなさい。 A イコール 2、 B イコール 3、 C イコール 5 とします。");
        }
    }
    // The rule for circles heads the five questions, below the window's heading.
    const Model fresh;
    const Sheet& blank = fresh.sheet();
    ASSERT_EQ(blank.sections.size(), 2u);
    EXPECT_EQ(blank.sections[0].problems, 0);
    EXPECT_EQ(blank.sections[1].problems, Model::kRows);
    EXPECT_NE(blank.sections[1].heading.find(u"円周率"), std::u16string::npos);
}

TEST(GeometryModel, RingsTakeTheLargerRadiusWhicheverComesFirst)
{
    const GeometryTemplate& area = GeometryTemplates()[15];
    const GeometryTemplate& volume = GeometryTemplates()[16];
    EXPECT_EQ(area.answer(2, 5, 0), Exact(63));
    EXPECT_EQ(area.answer(5, 2, 0), Exact(63));
    EXPECT_EQ(volume.answer(2, 5, 7), Exact(441));
    EXPECT_EQ(volume.answer(5, 2, 7), Exact(441));
    // Equal radii leave no ring at all.
    EXPECT_EQ(area.answer(4, 4, 0), Exact(0));
    EXPECT_EQ(volume.answer(4, 4, 9), Exact(0));
}

TEST(GeometryModel, EachRowKeepsTheFirstTemplateDrawnForIt)
{
    // Row 0 is drawn 5, then 14 and 0; row 1 only later: 10 before 6.
    std::vector<int> passes{5, 14, 0, 2, 3, 4, 10, 6, 15, 1};
    passes.resize(Model::kPasses, 14);
    ScriptedRandom random;
    scriptLevel1(random, {}, passes);
    Model model;
    model.start(1, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    const int placed[Model::kRows] = {5, 10, 2, 3, 4};
    for (int k = 0; k < Model::kRows; ++k)
        EXPECT_EQ(model.rows()[k].templateIndex, placed[k]) << k;
}

TEST(GeometryModel, ARowThePassesMissGetsATemplateOfItsOwnGroup)
{
    struct Case {
        const char* what;
        std::vector<int> passes; // the templates drawn, repeated to 51 passes
        std::vector<std::pair<int, int>> extra; // per missed row in order: (pick, group size)
        int placed[Model::kRows];
    };
    const Case cases[] = {
        {"row 4 missed", {0, 1, 2, 3}, {{2, 3}}, {0, 1, 2, 3, 13}},
        {"rows 1 and 3 missed", {14, 16, 9}, {{1, 4}, {0, 3}}, {14, 6, 16, 3, 9}},
        {"only row 2 asked", {11}, {{2, 3}, {3, 4}, {1, 3}, {0, 3}}, {14, 15, 11, 8, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> passes;
        while (passes.size() < static_cast<std::size_t>(Model::kPasses))
            passes.push_back(c.passes[passes.size() % c.passes.size()]);
        ScriptedRandom random;
        scriptLevel1(random, {}, passes);
        for (const auto& [pick, size] : c.extra)
            random.push(pick, size);
        Model model;
        model.start(1, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        for (int k = 0; k < Model::kRows; ++k) {
            EXPECT_EQ(model.rows()[k].templateIndex, c.placed[k]) << k;
            EXPECT_FALSE(model.rows()[k].text.empty()) << k;
        }
    }
}

TEST(GeometryModel, EveryStartAsksFiveNewQuestions)
{
    ScriptedRandom random;
    scriptLevel1(random, {{1, 2, 5}}, passesAsking(0));
    Model model;
    model.start(1, random);
    EXPECT_EQ(model.rows()[0].expected, 10.0f);
    // The next Start asks row 0 from the iron weight; nothing of the first stays.
    scriptLevel1(random, {{1, 1, 5}, {2, 2, 5}, {2, 2, 5}, {2, 2, 5}, {2, 2, 5}, {2, 3, 5}}, passesAsking(5));
    model.start(1, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(model.rows()[0].templateIndex, 5);
    EXPECT_EQ(model.rows()[0].expected, 235.5f);
    EXPECT_EQ(model.rows()[1].templateIndex, 1);
    EXPECT_EQ(model.rows()[1].expected, 4.0f);
}

struct LevelCase {
    int level;
    int a, b; // A and B from 1 to a, b
    int cLow, cHigh;
};

TEST(GeometryModel, EachLevelDrawsItsDimensionsInOrder)
{
    const LevelCase cases[] = {{1, 5, 5, 5, 9}, {2, 19, 19, 6, 24}, {3, 39, 39, 6, 54}};
    for (const LevelCase& l : cases) {
        SCOPED_TRACE(l.level);
        ScriptedRandom random;
        // Even templates draw the top of every range, odd ones the bottom,
        // and A, B, C differ, so that a wrong range or order shows.
        for (int j = 0; j < Model::kTemplates; ++j) {
            const bool top = j % 2 == 0;
            random.push(top ? l.a - 1 : 0, l.a);
            random.push(top ? l.b - 2 : 1, l.b);
            random.push(top ? l.cHigh - l.cLow : 2, l.cHigh - l.cLow + 1);
        }
        for (int t : passesAsking(0))
            random.push(t, 17);
        Model model;
        model.start(l.level, random);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        for (int j = 0; j < Model::kTemplates; ++j) {
            const bool top = j % 2 == 0;
            const Model::Triple& d = model.triples()[j];
            EXPECT_EQ(d.a, static_cast<float>(top ? l.a : 1)) << j;
            EXPECT_EQ(d.b, static_cast<float>(top ? l.b - 1 : 2)) << j;
            EXPECT_EQ(d.c, static_cast<float>(top ? l.cHigh : l.cLow + 2)) << j;
        }
    }
}

TEST(GeometryModel, EveryIronWeightIsTheSingleNearestItsDecimalAndTypingThatDecimalScores)
{
    // Every volume level 3 can draw (the other levels draw fewer).
    std::set<long> volumes;
    for (long a = 1; a <= 39; ++a)
        for (long b = 1; b <= 39; ++b)
            for (long c = 6; c <= 54; ++c)
                volumes.insert(a * b * c);
    const GeometryTemplate& weight = GeometryTemplates()[5];
    int wrong = 0;
    for (long v : volumes) {
        const float e = NearestSingle(weight.answer(Exact(v), 1, 1));
        // In hundredths the weight is v x 785; a Single times 100 is exact in double.
        const double hundredths = static_cast<double>(v * 785);
        const auto miss = [&](float f) { return std::fabs(static_cast<double>(f) * 100 - hundredths); };
        const bool nearest = miss(e) <= miss(std::nextafter(e, 0.0f)) && miss(e) <= miss(std::nextafter(e, 1e9f));
        // The decimal the pupil types, with its two places.
        const std::string typed = std::to_string(v * 785 / 100) + "." + std::to_string(v * 785 % 100 / 10)
            + std::to_string(v * 785 % 10);
        if (!nearest || !EqualsSingle(e, std::strtod(typed.c_str(), nullptr)))
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    // The largest: 39 x 39 x 54 x 7.85, shown with seven digits and matched as typed.
    const float largest = NearestSingle(weight.answer(39, 39, 54));
    EXPECT_EQ(FormatSingle(largest), "644751.9");
    EXPECT_TRUE(EqualsSingle(largest, 644751.9));
    EXPECT_EQ(NearestSingle(weight.answer(2, 3, 5)), 235.5f);
    EXPECT_TRUE(EqualsSingle(NearestSingle(weight.answer(1, 1, 7)), 54.95));
}

TEST(GeometryModel, GradesEachRowInSinglePrecisionForTwentyPoints)
{
    // Rows: 0 the iron weight 54.95 (1 x 1 x 7), 1 the circle 6.75 (D = 3),
    // 2 the triangle 7.5 (5 x 3 / 2), 3 the lateral area 144, 4 six faces.
    std::vector<Dims> triples(Model::kTemplates, Dims{1, 1, 5});
    triples[5] = {1, 1, 7};
    triples[6] = {3, 1, 5};
    triples[11] = {5, 3, 5};
    triples[3] = {3, 5, 9};
    std::vector<int> passes{5, 6, 11, 3, 4};
    passes.resize(Model::kPasses, 4);
    ScriptedRandom random;
    scriptLevel1(random, triples, passes);
    Model model;
    model.start(1, random);
    ASSERT_EQ(random.remaining(), 0u);

    struct Case {
        const char* what;
        Model::Answers typed;
        std::array<bool, Model::kRows> correct;
        std::int16_t score;
    };
    const Case cases[] = {
        {"all right", {54.95, 6.75, 7.5, 144, 6}, {true, true, true, true, true}, 100},
        {"nothing typed", {}, {}, 0},
        {"near misses", {54.9, 6.7, 7.49, 144.001, 6}, {false, false, false, false, true}, 20},
        {"pi taken as 3.14", {54.95, 7.065, 7.5, 144, 5}, {true, false, true, true, false}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Model::Grading g = model.grade(c.typed).value();
        EXPECT_EQ(g.correct, c.correct);
        EXPECT_EQ(g.score, c.score);
        const std::array<float, Model::kRows> expected{54.95f, 6.75f, 7.5f, 144, 6};
        EXPECT_EQ(g.expected, expected);
    }
}

TEST(GeometryModel, AWeightShownRoundedToSevenDigitsIsRightAsShown)
{
    // 37 x 15 x 45 x 7.85 = 196053.75, which Grade shows as 196053.8.
    ScriptedRandom random;
    for (int j = 0; j < Model::kTemplates; ++j) {
        const Dims d = j == 5 ? Dims{37, 15, 45} : Dims{1, 1, 6};
        random.push(d.a - 1, 39).push(d.b - 1, 39).push(d.c - 6, 49);
    }
    for (int t : passesAsking(5))
        random.push(t, 17);
    Model model;
    model.start(3, random);
    ASSERT_EQ(random.remaining(), 0u);
    ASSERT_EQ(model.rows()[0].templateIndex, 5);
    EXPECT_EQ(FormatSingle(model.rows()[0].expected), "196053.8");

    const std::pair<double, bool> cases[] = {
        {196053.75, true}, {196053.8, true}, {196053.7, false}, {196053.9, false}, {196054, false}};
    for (const auto& [typed, right] : cases) {
        Model::Answers answers{};
        answers[0] = typed;
        EXPECT_EQ(model.grade(answers).value().correct[0], right) << typed;
    }
}

} // namespace
} // namespace sansu::test
