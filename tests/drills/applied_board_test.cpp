// The applied-problem board: posing a box's problem, and grading all hundred boxes.
#include "hundred/applied_board_model.h"
#include "kernel/compare.h"
#include "kernel/exact_number.h"
#include "kernel/read_number.h"
#include "sheet/spoken_text.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace sansu::test {
namespace {

using Model = AppliedBoardModel;
using Texts = Model::Board<std::u16string>;

TEST(AppliedBoardModel, PosingABoxSetsOnlyItsExpectedAnswer)
{
    Model model;
    ScriptedRandom random;
    random.push(2, 9).push(3, 9); // Text1(2): A = 300, B = 4
    EXPECT_EQ(model.pose(0, 2, random), u" 1200 万円を　4／4で　わると 何万円になりますか？　");
    EXPECT_EQ(model.cellAnswer(0, 2), 1200.0f);
    EXPECT_EQ(model.cellAnswer(0, 3), 0.0f);

    // Posed again, the same box takes the new numbers' answer.
    random.push(8, 9).push(0, 9); // A = 900, B = 1
    EXPECT_EQ(model.pose(0, 2, random), u" 900 万円を　1／4で　わると 何万円になりますか？　");
    EXPECT_EQ(model.cellAnswer(0, 2), 3600.0f);

    random.push(5, 8); // Text3(4): A = 6, 6/8 inch is 19.05 mm
    model.pose(2, 4, random);
    EXPECT_EQ(model.cellAnswer(2, 4), 19.0f);
    EXPECT_EQ(random.remaining(), 0u);

    // The box keeps the question it asked last, until Start.
    EXPECT_TRUE(model.isPosed(0, 2));
    EXPECT_EQ(model.question(0, 2), u" 900 万円を　1／4で　わると 何万円になりますか？　");
    EXPECT_FALSE(model.isPosed(0, 3));

    model.start();
    EXPECT_EQ(model.cellAnswer(0, 2), 0.0f);
    EXPECT_EQ(model.cellAnswer(2, 4), 0.0f);
    EXPECT_FALSE(model.isPosed(0, 2));
    EXPECT_EQ(model.question(2, 4), u"");
}

TEST(AppliedBoardModel, GradesEveryBoxAgainstItsExpectedAnswer)
{
    Model model;
    ScriptedRandom random;
    random.push(2, 9).push(3, 9); // Text1(2) expects 1200
    model.pose(0, 2, random);
    random.push(19, 20); // Text10(2): A = 49 expects 65.5
    model.pose(9, 2, random);

    Texts texts;
    texts[0][2] = u" 1200 ";  // blanks around it
    texts[9][2] = u"65.50";   // trailing zero
    random.push(5, 8); // Text3(4): A = 6 expects 19
    model.pose(2, 4, random);
    texts[2][4] = u"19mm";    // a unit after the number
    texts[4][4] = u"0";       // never posed: it asked nothing, so it is not graded
    texts[4][6] = u"";
    texts[4][7] = u"1";
    const Model::Grading g = model.grade(texts).value();
    EXPECT_TRUE(g.correct[0][2]);
    EXPECT_TRUE(g.correct[9][2]);
    EXPECT_TRUE(g.correct[2][4]);
    for (const int c : {4, 6, 7}) {
        EXPECT_FALSE(g.correct[4][c]) << c;
        EXPECT_FALSE(g.graded[4][c]) << c;
    }
    EXPECT_TRUE(g.graded[0][2] && g.graded[9][2] && g.graded[2][4]);
    EXPECT_EQ(g.score, 3);

    // Nothing typed anywhere: nothing is right.
    EXPECT_EQ(model.grade(Texts{}).value().score, 0);
    // A 0 in every box scores nothing when no question was asked.
    Texts zeros;
    for (auto& row : zeros)
        row.fill(u"0");
    model.start();
    EXPECT_EQ(model.grade(zeros).value().score, 0);
}

// The sheet of the board: a box's problem is asked only once it is posed,
// reads as its question and expects its answer as Grade writes it; only the
// boxes posed are graded, and they make the most the sheet can score.
TEST(AppliedBoardModel, TheSheetHoldsThePosedQuestionsAndGradesOnlyThem)
{
    Model model;
    ScriptedRandom random;
    model.start(Choice{}, random);
    const Sheet& sheet = model.sheet();
    ASSERT_EQ(sheet.problems.size(), 100u);
    EXPECT_EQ(sheet.most, 0);
    EXPECT_EQ(sheet.problems[BoardProblem(2, 1)].title, u"3ぎょう 2れつ");
    for (const Problem& p : sheet.problems) {
        EXPECT_FALSE(p.posed);
        EXPECT_TRUE(p.pieces.empty());
        EXPECT_EQ(p.answers[0].expected, u"");
    }

    random.push(2, 9).push(3, 9); // Text1(2): 1200
    model.pose(0, 2, random);
    random.push(0, 2).push(4, 5); // Text3(1): 2400 / 7
    model.pose(2, 1, random);
    const Problem& asked = sheet.problems[BoardProblem(0, 2)];
    EXPECT_TRUE(asked.posed);
    EXPECT_EQ(ShownText(MarkedWords(asked)), model.question(0, 2));
    EXPECT_EQ(ProblemSentence(asked), u"せんにひゃくまんえんを 4ぶんの4で わると なんまんえんになりますか？");
    EXPECT_EQ(asked.answers[0].expected, u"1200");
    EXPECT_EQ(sheet.problems[BoardProblem(2, 1)].answers[0].expected, u"342.8571"); // as Grade writes it
    EXPECT_EQ(sheet.most, 2);

    std::vector<std::u16string> typed(100, u"0");
    typed[BoardProblem(0, 2)] = u"1200";
    typed[BoardProblem(2, 1)] = u"342";
    ASSERT_TRUE(model.grade(Choice{}, typed));
    EXPECT_EQ(sheet.score, 1);
    EXPECT_EQ(sheet.problems[BoardProblem(0, 2)].right, true);
    EXPECT_EQ(sheet.problems[BoardProblem(2, 1)].right, false);
    EXPECT_FALSE(sheet.problems[BoardProblem(5, 5)].right.has_value()) << "never posed: not graded";
    EXPECT_EQ(sheet.problems[BoardProblem(5, 5)].answers[0].typed, u"0");

    // Asked again, a box has a new question and no verdict until the next Grade.
    random.push(8, 9).push(0, 9); // Text1(2): 3600
    model.pose(0, 2, random);
    EXPECT_FALSE(asked.right.has_value());
    EXPECT_EQ(asked.answers[0].expected, u"3600");
    EXPECT_EQ(sheet.most, 2);
    EXPECT_EQ(random.remaining(), 0u);
}

// Asking every box in turn, as a pupil tabbing through the board does.
TEST(AppliedBoardModel, PoseNextAsksTheFirstBoxNotYetAskedInReadingOrder)
{
    Model model;
    ScriptedRandom random;
    random.fillWith(0.5f);
    model.start();
    model.pose(0, 0, random);
    model.pose(0, 2, random);
    ASSERT_TRUE(model.poseNext(random));
    EXPECT_TRUE(model.isPosed(0, 1));
    EXPECT_FALSE(model.isPosed(0, 3));
    int asked = 3;
    while (model.poseNext(random))
        ++asked;
    EXPECT_EQ(asked, 100);
    EXPECT_EQ(model.sheet().most, 100);
}

// The text a box holds and whether it is right for an expected answer.
struct RightCase {
    const char* expected; // exact, "n/d" or a decimal; kept as its nearest Single
    std::u16string text;
    bool right;
};

TEST(AppliedBoardModel, ARightBoxMatchesInSinglePrecisionOrReadsAsTheShownAnswer)
{
    const Exact pears = ExactRatio(2400, 7); // 342.857142...: more than a Single holds
    const RightCase cases[] = {
        {"2400/7", u"342.8571", true},   // the text Grade writes for it, typed back
        {"2400/7", u"342.85710", true},  // the same number
        {"2400/7", u"342.85714", true},  // rounds to the same Single
        {"2400/7", u"342.857", false},
        {"2400/7", u"342.8572", false},
        {"0.3", u"0.3", true},
        {"0.3", u"0.30000001", true},
        {"0.73", u"０．７３", true},     // full-width, as an input method types it
        {"0", u"0", true},
        {"0", u"", false},
        {"0", u" ", true},               // a blank is not the empty text
        {"74.5", u"74.5度", true},
        {"74.5", u"74", false},
    };
    for (const RightCase& c : cases) {
        const std::string e(c.expected);
        const Exact value = e == "2400/7" ? pears : ExactDecimal(e);
        EXPECT_EQ(Model::isRight(NearestSingle(value), c.text), c.right)
            << c.expected << " typed " << std::string(c.text.begin(), c.text.end());
    }
    // Without the reading of the shown text the first case would be wrong.
    EXPECT_FALSE(EqualsSingle(NearestSingle(pears), ReadNumber(u"342.8571")));
}

} // namespace
} // namespace sansu::test
