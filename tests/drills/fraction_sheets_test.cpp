// The five fraction drills through the sheets their models describe: for one
// draw each, the problems as they read, the answers as Grade shows them, the
// boxes Grade reads and the headings; and the texts read as the windows read
// their boxes.
#include "fraction/fraction_add_sub_model.h"
#include "fraction/fraction_addition_model.h"
#include "fraction/fraction_mul_div_model.h"
#include "fraction/fraction_subtraction_model.h"
#include "sheet/sheet_checks.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

std::string utf8(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::vector<std::string> utf8(const std::vector<std::u16string>& texts)
{
    std::vector<std::string> out;
    for (const std::u16string& t : texts)
        out.push_back(utf8(t));
    return out;
}

// One Start of a drill: its model, the level and the draws it makes.
struct Drawn {
    const ModelEntry& entry;
    int level;
    std::function<void(ScriptedRandom&)> script;
};

std::unique_ptr<SheetModel> start(const Drawn& d)
{
    ScriptedRandom random;
    d.script(random);
    std::unique_ptr<SheetModel> model = d.entry.make();
    model->start({.level = d.level}, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    return model;
}

// Level 2: 9/10 + 16/20, 15/30 + 20/40, 15/50 + 12/60, 14/20 - 10/50 (drawn
// the other way round), 12/30 - 16/40; a price cut of 15 yen on 50.
const Drawn kAddSub{kFractionAddSubModel, 2, [](ScriptedRandom& r) {
                        r.pushOneBased({9, 8, 5, 5, 3, 2, 2, 7, 4, 4}, 9);
                        r.pushOneBased({1, 2, 3, 4, 5, 6, 5, 2, 3, 4}, 49);
                        for (int j = 0; j < 5; ++j)
                            r.pushOneBased({3}, 9).pushOneBased({5}, 9);
                        r.pushOneBased({3}, 4);
                    }};
// Level 2: 9/10 + 8/10, 15/30 + 15/30, 22/20 + 22/20, 12/40 + 20/40, 38/190 + 19/190.
const Drawn kAddition{kFractionAdditionModel, 2, [](ScriptedRandom& r) {
                          r.pushOneBased({9, 8, 5, 5, 11, 11, 3, 5, 2, 1}, 11);
                          r.pushOneBased({1, 3, 2, 4, 19}, 19);
                      }};
// Level 3: 24/20 - 9/30, 36/20 - 16/20, 15/10 - 2/10, 45/10 - 15/10, 58/290 - 1/10.
const Drawn kSubtraction{kFractionSubtractionModel, 3, [](ScriptedRandom& r) {
                             for (const auto& [second, difference] :
                                  {std::pair{3, 9}, {8, 10}, {2, 13}, {15, 30}, {1, 1}})
                                 r.pushOneBased({second}, 15).pushOneBased({difference}, 30);
                             r.pushOneBased({2, 3, 2, 2, 1, 1, 1, 1, 29, 1}, 29);
                         }};
// Level 2: tenths, denominators in tens, the two whole parts (9 and 2).
const Drawn kMultiplication{kFractionMultiplicationModel, 2, [](ScriptedRandom& r) {
                                r.pushOneBased({3, 7, 5, 4, 9, 9, 2, 5, 5, 8}, 9);
                                r.pushOneBased({4, 4, 1, 2, 3, 5, 6, 7, 8, 9}, 49);
                                r.pushOneBased({9, 2}, 9);
                            }};
const Drawn kDivision{kFractionDivisionModel, 2, [](ScriptedRandom& r) {
                          r.pushOneBased({3, 7, 3, 5, 5, 4, 5, 8, 5, 8}, 9);
                          r.pushOneBased({4, 4, 1, 4, 1, 5, 1, 1, 1, 1}, 49);
                          r.pushOneBased({2, 7}, 9);
                      }};

struct SheetCase {
    const Drawn& drawn;
    std::vector<std::string> sentences; // each problem read, in order
    std::vector<std::string> expected;  // every box's answer as Grade shows it, in reading order
    std::vector<std::string> names;     // every box's name, in reading order
    std::vector<int> ungraded;          // the boxes Grade does not read
    std::vector<int> points;
    std::vector<std::pair<std::string, int>> sections; // headings and their problems
};

const std::vector<std::string> kWholeAndFraction{"せいすう", "ぶんし", "ぶんぼ"};

std::vector<std::string> names(const std::vector<std::vector<std::string>>& parts)
{
    std::vector<std::string> out;
    for (std::size_t p = 0; p < parts.size(); ++p)
        for (const std::string& part : parts[p])
            out.push_back("もんだい" + std::to_string(p + 1) + " " + part);
    return out;
}

const std::vector<std::string> kFiveRowsOfThree = names(std::vector(5, kWholeAndFraction));

TEST(FractionSheets, OneDrawOfEachDrillReadsAsShownAndExpectsWhatGradeShows)
{
    std::vector<std::string> addSubNames =
        names({kWholeAndFraction, kWholeAndFraction, kWholeAndFraction, {"ぶんし", "ぶんぼ"}, {"ぶんし", "ぶんぼ"}});
    addSubNames.push_back("おうようもんだい");
    const SheetCase cases[] = {
        {kAddSub,
         {"10ぶんの9 たす 20ぶんの16", "30ぶんの15 たす 40ぶんの20", "50ぶんの15 たす 60ぶんの12",
          "20ぶんの14 ひく 50ぶんの10", "30ぶんの12 ひく 40ぶんの16",
          "ていか ごじゅうえんのしょうひんを じゅうごえん ねさげして うります なんパーセントオフになりますか"},
         // A sum of at most one shows no whole part; no difference is 0 over 0.
         {"1", "7", "10", "", "1", "1", "", "1", "2", "1", "2", "0", "0", "30"},
         addSubNames,
         {},
         {16, 16, 16, 16, 16, 20},
         {{"１）分数　の　たし算、ひき算　を　して　約分をしてください。", 5},
          {"2)　応用問題  こたえ を オレンジますにいれてください。", 1}}},
        {kAddition,
         {"10ぶんの9 たす 10ぶんの8", "30ぶんの15 たす 30ぶんの15", "20ぶんの22 たす 20ぶんの22",
          "40ぶんの12 たす 40ぶんの20", "190ぶんの38 たす 190ぶんの19"},
         // Grade hides a whole part of 0 and the fraction of a whole number.
         {"1", "7", "10", "1", "", "", "2", "1", "5", "", "4", "5", "", "3", "10"},
         kFiveRowsOfThree,
         {},
         {20, 20, 20, 20, 20},
         {{" 答え は 約分 してください。", 5}}},
        {kSubtraction,
         {"20ぶんの24 ひく 30ぶんの9", "20ぶんの36 ひく 20ぶんの16", "10ぶんの15 ひく 10ぶんの2",
          "10ぶんの45 ひく 10ぶんの15", "290ぶんの58 ひく 10ぶんの1"},
         {"", "9", "10", "1", "", "", "1", "3", "10", "3", "", "", "", "1", "10"},
         kFiveRowsOfThree,
         {},
         {20, 20, 20, 20, 20},
         {}},
        {kMultiplication,
         {"40ぶんの12 かける 40ぶんの28", "10ぶんの5 かける 20ぶんの8", "9と 30ぶんの27 かける 50ぶんの45",
          "60ぶんの12 かける 70ぶんの35", "2と 80ぶんの40 かける 90ぶんの72"},
         {"", "21", "100", "", "1", "5", "8", "91", "100", "", "1", "10", "2", "", ""},
         kFiveRowsOfThree,
         {0, 3, 9}, // the whole parts of the rows without a mixed number
         {16, 16, 26, 16, 26},
         {{"１）　分数の計算　約分してこたえてください。", 5}}},
        {kDivision,
         // Every divisor is shown upside down.
         {"40ぶんの12 わる 28ぶんの40", "10ぶんの3 わる 20ぶんの40", "2と 10ぶんの5 わる 20ぶんの50",
          "10ぶんの5 わる 8ぶんの10", "7と 10ぶんの5 わる 8ぶんの10"},
         {"", "21", "100", "", "3", "20", "1", "", "", "", "2", "5", "6", "", ""},
         kFiveRowsOfThree,
         {0, 3, 9},
         {16, 16, 26, 16, 26},
         {{"１) 分数の割り算  こたえを　ます　にいれてください。", 5}}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(utf8(std::u16string(c.drawn.entry.form)));
        const std::unique_ptr<SheetModel> model = start(c.drawn);
        const Sheet& sheet = model->sheet();
        std::vector<std::string> sentences, shownNames, points;
        std::vector<int> ungraded;
        int box = 0;
        for (const Problem& p : sheet.problems) {
            sentences.push_back(utf8(ProblemSentence(p)));
            points.push_back(std::to_string(p.points));
            for (int a = 0; a < static_cast<int>(p.answers.size()); ++a, ++box) {
                shownNames.push_back(utf8(AnswerName(p, a)));
                if (!p.answers[static_cast<std::size_t>(a)].graded)
                    ungraded.push_back(box);
            }
        }
        EXPECT_EQ(sentences, c.sentences);
        EXPECT_EQ(utf8(ExpectedTyped(sheet)), c.expected);
        EXPECT_EQ(shownNames, c.names);
        EXPECT_EQ(ungraded, c.ungraded);
        std::vector<std::string> wantedPoints;
        for (int p : c.points)
            wantedPoints.push_back(std::to_string(p));
        EXPECT_EQ(points, wantedPoints);
        EXPECT_EQ(sheet.most, 100);
        std::vector<std::pair<std::string, int>> sections;
        for (const Section& s : sheet.sections)
            sections.emplace_back(utf8(s.heading), s.problems);
        EXPECT_EQ(sections, c.sections);
    }
}

// Grading the sheet reads each box as the window read it: one text changed
// from the expected answers, and which problem that makes wrong (-1: none).
TEST(FractionSheets, GradingReadsTheBoxesAsTheWindowDid)
{
    const struct {
        const Drawn& drawn;
        int box;
        std::u16string typed;
        int wrong;
    } cases[] = {
        // A difference of zero is answered by 0 over 0 typed, never by empty cells.
        {kAddSub, 11, u"", 4},
        {kAddSub, 12, u"", 4},
        {kAddSub, 11, u" 0", -1},
        // An empty whole-number box reads 0, as does an empty fraction cell of an addition.
        {kAddSub, 0, u"", 0},
        {kAddSub, 3, u"0", -1},
        {kAddSub, 13, u"３０", -1}, // full-width digits, as an input method types them
        {kAddSub, 13, u"0.3", 5},
        {kAddition, 4, u"0", -1},
        {kAddition, 4, u"1", 1},
        {kSubtraction, 0, u"0", -1},
        {kSubtraction, 2, u"10円", -1},
        // The whole part of a row without a mixed number is never read.
        {kMultiplication, 0, u"7", -1},
        {kMultiplication, 6, u"", 2},
        {kMultiplication, 13, u"0", -1},
        {kDivision, 3, u"1", -1},
        {kDivision, 12, u"", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << utf8(std::u16string(c.drawn.entry.form)) << " box " << c.box << " \""
                                        << utf8(c.typed) << '"');
        const std::unique_ptr<SheetModel> model = start(c.drawn);
        std::vector<std::u16string> typed = ExpectedTyped(model->sheet());
        typed.at(static_cast<std::size_t>(c.box)) = c.typed;
        ASSERT_TRUE(model->grade({.level = c.drawn.level}, typed));
        const Sheet& sheet = model->sheet();
        for (std::size_t p = 0; p < sheet.problems.size(); ++p)
            EXPECT_EQ(sheet.problems[p].right, static_cast<int>(p) != c.wrong) << "problem " << p;
        EXPECT_EQ(*sheet.score, sheet.most - (c.wrong < 0 ? 0 : sheet.problems[static_cast<std::size_t>(c.wrong)].points));
    }
}

} // namespace
} // namespace sansu::test
