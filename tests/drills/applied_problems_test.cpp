// The hundred word problems of the applied-problem board, tried with every
// draw they can make, and the worked cases a teacher checks by hand.
#include "hundred/applied_problem.h"
#include "hundred/hundred_board.h"
#include "kernel/compare.h"
#include "kernel/format_number.h"
#include "kernel/read_number.h"
#include "reading/kana_text.h"
#include "sheet/spoken_text.h"
#include "support/every_draw.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

constexpr int kSize = 10;

std::string boxOf(int row, int column) { return HundredBoard::boxName(row, column).toStdString(); }

std::u16string u16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

TEST(AppliedProblems, EveryBoxHasItsOwnProblemInReadingOrder)
{
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const AppliedProblem& p = AppliedProblemAt(r, c);
            EXPECT_EQ(p.box, boxOf(r, c));
            // Every problem draws A on its own; only B may be made from A.
            EXPECT_TRUE(p.numbers[0].drawn()) << p.box;
            EXPECT_FALSE(p.numbers[0].byA) << p.box;
            EXPECT_NE(p.answer, nullptr) << p.box;
        }
    }
}

// The properties every posing of every problem keeps, for every draw: the
// draw spaces are small enough to try them all.
TEST(AppliedProblems, EveryDrawOfEveryBoxGivesAnExactQuestionAndAnswer)
{
    int poses = 0;
    int longAnswers = 0;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const AppliedProblem& p = AppliedProblemAt(r, c);
            const std::string box = p.box;
            ForEveryDraw(p, [&](const Draws&, const PosedProblem& posed) {
                ++poses;
                // Built only for a failure's message.
                const auto at = [&] { return box + " A=" + posed.A.get_str() + " B=" + posed.B.get_str() + ": "; };
                // Every shown value is a positive decimal of at most seven
                // digits, written as its Single is shown, without an exponent.
                for (const Exact& v : posed.shown) {
                    EXPECT_GT(v, 0) << at();
                    const int digits = SignificantDigits(v);
                    EXPECT_TRUE(digits >= 1 && digits <= 7) << at() << v.get_str();
                    const std::string text = FormatExact(v);
                    EXPECT_EQ(text, FormatSingle(NearestSingle(v))) << at();
                    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << at() << text;
                }
                // Every answer is positive; two boxes can expect 0.
                const bool zeroAllowed =
                    (box == "Text2(1)" && posed.A == 1) || (box == "Text7(0)" && posed.A == posed.B);
                if (zeroAllowed) {
                    EXPECT_EQ(posed.answer, 0) << at();
                } else {
                    EXPECT_GT(posed.answer, 0) << at();
                }
                if (p.rounding == Rounding::Down) {
                    EXPECT_GE(posed.unrounded, 0) << at(); // nothing negative is rounded down
                }
                // The answer has at most seven digits, so that typing it in
                // full is right by the single-precision comparison alone.
                const int digits = SignificantDigits(posed.answer);
                if (digits < 0 || digits > 7) {
                    ++longAnswers;
                    EXPECT_EQ(box, "Text3(1)") << at();
                    return;
                }
                const std::string full = FormatExact(posed.answer);
                const float expected = NearestSingle(posed.answer);
                EXPECT_TRUE(EqualsSingle(expected, ReadNumber(u16(full)))) << at() << full;
                EXPECT_EQ(FormatSingle(expected), full) << at();
            });
        }
    }
    EXPECT_EQ(longAnswers, 2); // 24000 / 7 x A / 10 for A = 1 and 2
    EXPECT_GT(poses, 100000);
}

// For every draw of every box the question's pieces are its texts and its
// values, in order, and a screen reader reads them as the question itself,
// from the readings of its words: in kana and ASCII digits.
TEST(AppliedProblems, EveryDrawsPiecesAreItsQuestion)
{
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const std::string box = boxOf(r, c);
            ForEveryDraw(AppliedProblemAt(r, c), [&](const Draws& draws, const PosedProblem& posed) {
                std::u16string whole;
                std::vector<std::u16string> numbers;
                for (const Piece& piece : posed.pieces) {
                    ASSERT_FALSE(piece.text.empty()) << box;
                    whole += piece.text;
                    if (piece.kind == Piece::Kind::Number)
                        numbers.push_back(piece.text);
                }
                std::vector<std::u16string> shown;
                for (const Exact& v : posed.shown)
                    shown.push_back(u16(FormatExact(v)));
                EXPECT_EQ(whole, posed.question) << box << " draws " << testing::PrintToString(draws);
                EXPECT_EQ(numbers, shown) << box << " draws " << testing::PrintToString(draws);
                const Problem problem{.pieces = posed.pieces};
                EXPECT_EQ(ShownText(MarkedWords(problem)), posed.question) << box;
                const std::u16string said = ProblemSentence(problem);
                EXPECT_FALSE(NeedsReading(said)) << box << " is read as " << ToUtf8(said);
            });
        }
    }
}

// The answers a teacher works out by hand. A and B are the numbers as drawn
// (B empty where it does not matter or is not drawn).
struct WorkedCase {
    const char* box;
    const char* A;
    const char* B;
    const char* answer; // exact, as a decimal or "n/d"
    std::vector<std::string> shown{}; // the values in the question, when checked
    const char* derivedB = nullptr;   // a B computed from A
};

Exact exact(const char* text)
{
    const std::string s(text);
    const auto slash = s.find('/');
    if (slash == std::string::npos)
        return ExactDecimal(s);
    return ExactRatio(std::stol(s.substr(0, slash)), std::stol(s.substr(slash + 1)));
}

const WorkedCase kWorked[] = {
    {"Text1(0)", "3", "2", "300"}, // the rest of a 3/5 km bridge with 2/4 behind
    {"Text1(6)", "20", "5", "5"},  // the quotient 4, plus 1 although it divides evenly
    {"Text1(2)", "300", "4", "1200", {"1200", "4"}},
    {"Text2(1)", "5", "1", "19", {"16.7", "1"}}, // 78.5 rounds to 78, a quarter of it to 19
    {"Text2(1)", "1", "9", "0"},
    {"Text2(6)", "102.3", "", "31", {"102.3"}},
    {"Text2(9)", "181", "", "165"}, // 16550.64 rounds to 16551
    {"Text3(1)", "1", "7", "2400/7"},
    {"Text4(0)", "400", "0.32", "96"},
    {"Text5(8)", "7", "", "51"},
    {"Text6(0)", "19.8", "17", "102"},
    {"Text6(9)", "100", "0.73", "0.73", {"100", "73"}},
    {"Text7(0)", "3", "4", "24", {"3", "1.5", "4", "2.5"}}, // 2 hours against 1.6 hours
    {"Text7(0)", "4", "4", "0"},
    {"Text7(2)", "0.05", "40", "15", {"2", "40"}},
    {"Text7(6)", "17", "680", "25"},
    {"Text7(8)", "980", "", "10000"},
    {"Text8(5)", "19", "10", "7942"},
    {"Text8(6)", "50", "", "27", {"50", "1.1"}, "1.1"},
    {"Text9(7)", "45", "70", "210"},
    {"Text9(9)", "14", "13.2", "34"},
    {"Text10(2)", "31", "", "74.5"},
};

TEST(AppliedProblems, WorkedCases)
{
    for (const WorkedCase& w : kWorked) {
        SCOPED_TRACE(std::string(w.box) + " A=" + w.A + " B=" + w.B);
        const AppliedProblem* problem = nullptr;
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c)
                if (boxOf(r, c) == w.box)
                    problem = &AppliedProblemAt(r, c);
        ASSERT_NE(problem, nullptr);
        int found = 0;
        ForEveryDraw(*problem, [&](const Draws&, const PosedProblem& posed) {
            if (posed.A != ExactDecimal(w.A) || (*w.B != '\0' && posed.B != ExactDecimal(w.B)))
                return;
            if (found++ > 0)
                return; // the first draw that gives these numbers is enough
            EXPECT_EQ(posed.answer, exact(w.answer));
            if (w.derivedB != nullptr) {
                EXPECT_EQ(posed.B, ExactDecimal(w.derivedB));
            }
            if (!w.shown.empty()) {
                std::vector<std::string> shown;
                for (const Exact& v : posed.shown)
                    shown.push_back(FormatExact(v));
                EXPECT_EQ(shown, w.shown);
            }
        });
        EXPECT_GT(found, 0) << "no draw gives these numbers";
    }
}

// Problems whose answers a teacher can list, or that repeat a number drawn.
TEST(AppliedProblems, AnswersThatFollowFromTheNumbersDrawn)
{
    const auto every = [](int row, int column, const std::function<void(const PosedProblem&)>& check) {
        ForEveryDraw(AppliedProblemAt(row, column), [&](const Draws&, const PosedProblem& p) { check(p); });
    };
    std::set<Exact> household;
    every(4, 2, [&](const PosedProblem& p) { household.insert(p.answer); }); // Text5(2)
    EXPECT_EQ(household, (std::set<Exact>{180, 144, 108}));
    std::set<Exact> minutes;
    every(9, 0, [&](const PosedProblem& p) { minutes.insert(p.answer); }); // Text10(0)
    EXPECT_EQ(minutes, (std::set<Exact>{720, 480, 360, 288, 240, 205, 180, 160, 144, 130, 120}));

    every(8, 7, [](const PosedProblem& p) { EXPECT_EQ(p.answer, Exact(3 * p.B)); }); // Text9(7), whatever A is
    every(3, 4, [](const PosedProblem& p) { EXPECT_EQ(p.answer, p.B); });            // Text4(4)
    every(1, 6, [](const PosedProblem& p) {                                          // Text2(6)
        EXPECT_EQ(p.answer, FloorExact(p.answer)); // the whole number drawn
        EXPECT_EQ(p.answer * ExactDecimal("3.3"), p.A);
    });
}

TEST(AppliedProblems, TheQuestionIsItsPiecesAndValuesInOrder)
{
    // Text1(2) with A = 300 and B = 4, pieces copied character for character.
    ScriptedRandom random;
    random.push(2, 9).push(3, 9);
    const PosedProblem posed = Pose(AppliedProblemAt(0, 2), random);
    EXPECT_EQ(posed.question, u" 1200 万円を　4／4で　わると 何万円になりますか？　");
    // The same as a sheet's pieces: words and numbers, each run on from the one before.
    const std::vector<Piece> pieces{Piece::word(u" "), Piece::number(u"1200"), Piece::word(u" 万円を　"),
                                    Piece::number(u"4"), Piece::word(u"／4で　わると 何万円になりますか？　")};
    ASSERT_EQ(posed.pieces.size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(posed.pieces[i].kind, pieces[i].kind) << i;
        EXPECT_EQ(posed.pieces[i].text, pieces[i].text) << i;
        EXPECT_EQ(posed.pieces[i].joined, i > 0) << i;
    }
    // Read aloud, the number is said with the counter that follows it, and
    // a number over a denominator as a fraction.
    EXPECT_EQ(ProblemSentence({.pieces = posed.pieces}), u"せんにひゃくまんえんを 4ぶんの4で わると なんまんえんになりますか？");

    // Text5(2) holds the one backslash.
    ScriptedRandom random2;
    random2.push(0, 2).push(1, 2);
    EXPECT_EQ(Pose(AppliedProblemAt(4, 2), random2).question,
              u"我が家の家計の　3 /10 は　食費、光熱費は4/20、通信費は2/20、"
              u"収入は36万円です。残高は 何 K\\ になりますか？");
}

} // namespace
} // namespace sansu::test
