// The story drill's model with scripted draws: its five questions, the
// order of their draws, the moves of the pictures and the run's states.
#include "ratio_geometry/story_model.h"
#include "ratio_geometry/word_pieces.h"
#include "sheet/spoken_text.h"
#include "support/story_draws.h"

#include <gtest/gtest.h>

namespace sansu::test {
namespace {

using Model = StoryModel;
using State = Model::State;

// The draws of one question: the pair it asks about (k, whole / 10), the
// train length for question 3, and Tama-chan's swim n.
struct Ask {
    int k = 1;
    int tens = 1;
    int trainLength = 60;
    int swim = 1;
};

void scriptQuestion(ScriptedRandom& random, int q, const Ask& ask)
{
    ScriptStoryQuestion(random, q, ask.k, ask.tens, ask.trainLength, ask.swim);
}

struct QuestionCase {
    Ask ask;
    const char* text;
    float expected;
    double typed; // a right answer as a pupil types it
    const char16_t* said; // the question as a screen reader is given it
};

// One run, question by question.
const QuestionCase kRun[Model::kQuestions] = {
    // 9 boys of 30 passengers.
    {{.k = 3, .tens = 3, .swim = 4600},
     "この電車に おとこが  9 にん、ぜんいんで 30 にん　います おとこの　比率をもとめなさい ",
     0.3f, 0.3, u"このでんしゃに おとこが きゅうにん、ぜんいんで さんじゅうにん います おとこの ひりつをもとめなさい"},
    // 27 km at 90 km/h.
    {{.k = 3, .tens = 9, .swim = 1},
     "　　目的地の駅まで　27　Km です、電車の速度　平均時速　は90 km/毎時　です 、何分かかるか　計算してください。　",
     18, 18,
     u"もくてきちのえきまで にじゅうななキロメートル です、でんしゃのそくど へいきんじそく はきゅうじゅうキロメートル まいじ です 、"
     u"なんぷんかかるか けいさんしてください。"},
    // Fares of 250 yen and food of 500 yen for six.
    {{.k = 3, .tens = 5, .swim = 2300},
     "  今日の　タマちゃん見学の　交通費 250 円です、 飲食費は　500 円　予定しています、　参加人数は　６人です、合計金額　を　求めよ",
     4500, 4500,
     u"きょうの タマちゃんけんがくの こうつうひ にひゃくごじゅうえんです、 いんしょくひは ごひゃくえん よていしています、 "
     u"さんかにんずうは ろくにんです、ごうけいきんがく を もとめよ"},
    // A train of 60 m over a bridge of 650 m at 60 km/h.
    {{.k = 3, .tens = 5, .trainLength = 60, .swim = 7},
     "  電車の長さ  60  m ,　橋の長さ　650　m　わたり始めからわたりおわりまで何秒かかりますか。電車の平均時速 60 Km です。",
     42.6f, 42.6,
     u"でんしゃのながさ ろくじゅうメートル , はしのながさ ろっぴゃくごじゅうメートル "
     u"わたりはじめからわたりおわりまでなんびょうかかりますか。でんしゃのへいきんじそく ろくじゅうキロメートル です。"},
    // 150 riders on a ride for 500.
    {{.k = 3, .tens = 5, .swim = 12},
     "   定員  500 人の　のりものに  150　にん　のせたばあい　じょうしゃりつ　何パーセントか　もとめなさい。",
     30, 30, u"ていいん ごひゃくにんの のりものに ひゃくごじゅうにん のせたばあい じょうしゃりつ なんパーセントか もとめなさい。"},
};

TEST(StoryModel, AsksTheFiveQuestionsOfARunInTurn)
{
    ScriptedRandom random;
    Model model;
    EXPECT_EQ(model.state(), State::Ready);
    scriptQuestion(random, 0, kRun[0].ask);
    model.start(random);
    for (int q = 0; q < Model::kQuestions; ++q) {
        SCOPED_TRACE(q);
        const QuestionCase& c = kRun[q];
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(random.overruns, 0);
        EXPECT_EQ(model.state(), State::Answering);
        EXPECT_EQ(model.question(), q);
        EXPECT_EQ(model.text(), c.text);
        EXPECT_EQ(model.expected(), c.expected);
        EXPECT_EQ(model.moves().swim, c.ask.swim);
        EXPECT_TRUE(model.grade(c.typed));
        EXPECT_EQ(model.state(), State::Graded);
        EXPECT_EQ(model.score(), Model::kPoints * (q + 1));
        scriptQuestion(random, q + 1, q + 1 < Model::kQuestions ? kRun[q + 1].ask : Ask{.swim = 99});
        model.next(random);
    }
    // After the fifth question the run is over: five pairs and a swim are
    // still drawn, but nothing is asked.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    EXPECT_EQ(model.state(), State::Ready);
    EXPECT_EQ(model.question(), 5);
    EXPECT_EQ(model.text(), "");
    EXPECT_EQ(model.moves().swim, 99);
    EXPECT_FALSE(model.moves().train.has_value());
    EXPECT_EQ(model.score(), 100);
}

// The run through its sheet: each question is posed when it is asked, read
// as its words with its two numbers joined into them, and graded from the
// text typed for it; the questions before keep their answers and marks,
// and the run is done with its fifth.
TEST(StoryModel, TheSheetPosesTheQuestionsOneByOneAndKeepsWhatEachWasAnswered)
{
    const std::u16string numbers[Model::kQuestions][2] = {
        {u"9", u"30"}, {u"27", u"90"}, {u"250", u"500"}, {u"60", u"650"}, {u"500", u"150"}};
    const char16_t* const typed[Model::kQuestions] = {u".3", u"17", u"4500", u"42.6", u"30"};
    const bool right[Model::kQuestions] = {true, false, true, true, true};
    const std::int16_t score[Model::kQuestions] = {20, 20, 40, 60, 80};
    ScriptedRandom random;
    Model model;
    scriptQuestion(random, 0, kRun[0].ask);
    model.start(Choice{}, random);
    std::vector<std::u16string> boxes(Model::kQuestions);
    for (int q = 0; q < Model::kQuestions; ++q) {
        SCOPED_TRACE(q);
        const Sheet& s = model.sheet();
        for (int r = 0; r < Model::kQuestions; ++r)
            EXPECT_EQ(s.problems[r].posed, r <= q) << r;
        const Problem& p = s.problems[q];
        EXPECT_EQ(p.title, u"こたえ");
        std::u16string shown;
        std::vector<std::u16string> put;
        for (const Piece& piece : p.pieces) {
            EXPECT_TRUE(piece.joined);
            shown += piece.text;
            if (piece.kind == Piece::Kind::Number)
                put.push_back(piece.text);
        }
        EXPECT_EQ(shown, Utf16(kRun[q].text));
        EXPECT_EQ(put, (std::vector<std::u16string>{numbers[q][0], numbers[q][1]}));
        // Shown as the window writes it, "は90", not "は 90"; read with
        // every number and its counter as a pupil says them.
        EXPECT_EQ(ShownText(MarkedWords(p)), Utf16(kRun[q].text));
        EXPECT_EQ(ProblemSentence(p), kRun[q].said);

        EXPECT_FALSE(model.poseNext(random)) << "not before its Grade";
        boxes[q] = typed[q];
        ASSERT_TRUE(model.grade(Choice{}, boxes));
        EXPECT_FALSE(model.grade(Choice{}, boxes)) << "graded once";
        for (int r = 0; r <= q; ++r) {
            EXPECT_EQ(s.problems[r].answers[0].typed, typed[r]) << r;
            EXPECT_EQ(s.problems[r].right, right[r]) << r;
        }
        EXPECT_EQ(s.score, score[q]);
        EXPECT_EQ(model.done(), q == Model::kQuestions - 1);
        if (q + 1 < Model::kQuestions) {
            scriptQuestion(random, q + 1, kRun[q + 1].ask);
            ASSERT_TRUE(model.poseNext(random));
        }
        // A later Grade of the box keeps this question's answer, whatever is typed for it then.
        boxes[q] = u"99999";
    }
    EXPECT_FALSE(model.poseNext(random)) << "nothing after the fifth";
    EXPECT_EQ(model.sheet().score, 80);
}

TEST(StoryModel, DrawsKBeforeTheWholeAndTheTrainLengthBeforeItsQuestion)
{
    ScriptedRandom random;
    Model model;
    scriptQuestion(random, 0, {});
    model.start(random);
    for (int q = 1; q <= 3; ++q) {
        model.grade(0);
        // Question 3: pair 3 is k = 2 of a whole of 70, the train 180 m long.
        scriptQuestion(random, q, {.k = 2, .tens = 7, .trainLength = 180, .swim = 40});
        model.next(random);
    }
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    EXPECT_EQ(model.wholes()[3], 70.0f);
    EXPECT_EQ(model.parts()[3], 14.0f);
    EXPECT_EQ(model.wholes()[0], 10.0f);
    EXPECT_EQ(model.parts()[0], 1.0f);
    EXPECT_EQ(model.trainLength(), 180.0f);
    // (180 + 140 + 500) m at 1000 m a minute.
    EXPECT_EQ(model.expected(), 49.2f);
    EXPECT_EQ(model.moves().swim, 40);
}

TEST(StoryModel, GradeAndNextOnlyActInTheirTurn)
{
    ScriptedRandom random;
    Model model;
    // Nothing to mark before a Start, and no question to go on to.
    EXPECT_FALSE(model.grade(0));
    model.next(random);
    EXPECT_EQ(model.state(), State::Ready);
    EXPECT_EQ(random.consumed, 0);

    scriptQuestion(random, 0, kRun[0].ask);
    model.start(random);
    model.next(random); // not graded yet: stays on question 0
    EXPECT_EQ(model.question(), 0);
    EXPECT_EQ(random.consumed, 11);
    EXPECT_TRUE(model.grade(0.3));
    EXPECT_FALSE(model.grade(0.3)); // a second Grade scores nothing more
    EXPECT_EQ(model.score(), 20);

    // Start in the middle of a run begins a new one at question 0 with no points.
    scriptQuestion(random, 0, kRun[0].ask);
    model.start(random);
    EXPECT_EQ(model.question(), 0);
    EXPECT_EQ(model.score(), 0);
    EXPECT_EQ(model.state(), State::Answering);
}

TEST(StoryModel, AnswersAreComparedInSinglePrecision)
{
    struct Case {
        int q;
        double typed;
        bool right;
    };
    const Case cases[] = {
        {0, 0.3, true}, {0, .30, true}, {0, 3, false}, {0, 0.29999, false},
        {3, 42.6, true}, {3, 42.599998, true}, {3, 42.59, false}, {3, 43, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "question " << c.q << " typed " << c.typed);
        ScriptedRandom random;
        Model model;
        scriptQuestion(random, 0, kRun[0].ask);
        model.start(random);
        for (int q = 1; q <= c.q; ++q) {
            model.grade(0);
            scriptQuestion(random, q, kRun[q].ask);
            model.next(random);
        }
        EXPECT_EQ(model.grade(c.typed), c.right);
    }
}

TEST(StoryModel, TheTrainCrossesAtQuestionsOneAndThreeAndTamaChanSwimsEveryTime)
{
    ScriptedRandom random;
    Model model;
    scriptQuestion(random, 0, {.swim = 4600});
    model.start(random);
    EXPECT_FALSE(model.moves().train.has_value());
    // The longest swim ends 4600 twips left of where it began and 920 higher.
    EXPECT_EQ(Model::tamaX(0), 5160.0);
    EXPECT_EQ(Model::tamaY(0), 5040.0);
    EXPECT_EQ(Model::tamaX(4600), 560.0);
    EXPECT_EQ(Model::tamaY(4600), 4120.0);
    EXPECT_EQ(Model::tamaY(7), 5040.0 - 1.4);

    struct Crossing {
        int steps;
        double end;
    };
    const std::optional<Crossing> crossings[] = {std::nullopt, Crossing{6000, 6600}, std::nullopt,
                                                 Crossing{11040, 6120}, std::nullopt};
    for (int q = 1; q <= 5; ++q) {
        SCOPED_TRACE(q);
        model.grade(0);
        scriptQuestion(random, q, {});
        model.next(random);
        const std::optional<Model::TrainRun>& run = model.moves().train;
        if (q == 5 || !crossings[q]) {
            EXPECT_FALSE(run.has_value());
            continue;
        }
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->steps, crossings[q]->steps);
        EXPECT_EQ(run->carX(0), 600.0);
        EXPECT_EQ(run->carX(run->steps), crossings[q]->end);
    }
}

} // namespace
} // namespace sansu::test
