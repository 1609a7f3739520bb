// Form7 and Form8 through the real windows: opened from the menu, Start,
// type, Grade, the red mixed numbers with their hidden parts, and the score.
#include "support/program_fixture.h"

#include "fraction/fraction_layout.h"
#include "frame/control_def.h"
#include "frame/line_control.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

// Both tests drive a drill through one cycle: script the random draws, pick a level, press Start,
// compare the sheet, type answers, press Grade, then compare the score and the red labels. The
// static helpers hold the layout they share: problem k owns whole-number box k and the fraction
// cells 2k (numerator) and 2k + 1 (denominator), for typed boxes and red labels alike. The draws
// have to be queued before Start is clicked, because Start uses them up.
class FractionPairsFormTest : public ProgramFixture {
protected:
    // The pupil's entries of problem k: whole number, numerator, denominator.
    static void answer(QWidget* form, int k, const QString& whole, const QString& numerator, const QString& denominator)
    {
        type(form, ArrayName("Text2", k), whole);
        type(form, ArrayName("Text1", 2 * k), numerator);
        type(form, ArrayName("Text1", 2 * k + 1), denominator);
    }

    // Serves for labels and fraction bars alike. A label can count as shown while its text is
    // empty, so visibility and text are checked separately.
    static bool shown(QWidget* form, const QString& name) { return LineShown(find(form, name)); }

    // The red answer of problem k: its whole number and fraction, or "" for
    // a part that is hidden.
    static void expectRed(QWidget* form, int k, const QString& whole, const QString& numerator,
                          const QString& denominator)
    {
        SCOPED_TRACE(testing::Message() << "problem " << k);
        const QString w = ArrayName("Label3", k);
        const QString n = ArrayName("Label9", 2 * k);
        const QString d = ArrayName("Label9", 2 * k + 1);
        // An empty expected string means the label must be hidden, not merely blank. Its text is
        // then left unchecked.
        EXPECT_EQ(shown(form, w), !whole.isEmpty());
        if (!whole.isEmpty()) {
            EXPECT_EQ(text(form, w), whole);
        }
        // The numerator alone decides for the whole fraction: numerator, denominator and bar must
        // appear or vanish together. For a sum of exactly 1 all three are hidden and only the
        // whole number stays.
        EXPECT_EQ(shown(form, n), !numerator.isEmpty());
        EXPECT_EQ(shown(form, d), !numerator.isEmpty());
        EXPECT_EQ(shown(form, FractionBarName(n)), !numerator.isEmpty());
        if (!numerator.isEmpty()) {
            EXPECT_EQ(text(form, n), numerator);
            EXPECT_EQ(text(form, d), denominator);
        }
        // The colour is checked on hidden labels too, so it must not depend on which parts the
        // answer has.
        for (const QString& name : {w, n, d})
            EXPECT_EQ(find<QLabel>(form, name)->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    // After Start every red label is shown again, and empty.
    static void expectFreshSheet(QWidget* form)
    {
        EXPECT_EQ(text(form, "Label17"), "");
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(shown(form, ArrayName("Label3", k)));
            EXPECT_EQ(text(form, ArrayName("Label3", k)), "");
            EXPECT_EQ(text(form, ArrayName("Text2", k)), "");
            // The bar is the exception on a fresh sheet: the labels are visible but empty, while
            // the bar stays hidden until there is a fraction to show.
            EXPECT_FALSE(shown(form, FractionBarName(ArrayName("Label9", 2 * k))));
        }
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(shown(form, ArrayName("Label9", i)));
            EXPECT_EQ(text(form, ArrayName("Label9", i)), "");
            EXPECT_EQ(text(form, ArrayName("Text1", i)), "");
        }
    }
};

TEST_F(FractionPairsFormTest, AdditionGradesMixedNumbersAndHidesTheirEmptyParts)
{
    QWidget* form = openFromMenu("Form1", "Command1(5)", "Form7");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(text(form, "Label10"), QStringLiteral("レベル を えらんで スタート をおしてね！"));

    // Level 2: 9/10 + 8/10, 15/30 + 15/30, 22/20 + 22/20, 12/40 + 20/40, 38/190 + 19/190.
    auto script = [this] {
        // The first ten draws are tenths, two per problem; the next five are one factor per
        // problem, applied to both of its terms. Problem 3 draws 3 and 5 with factor 4, giving
        // 12/40 + 20/40.
        random.pushOneBased({9, 8, 5, 5, 11, 11, 3, 5, 2, 1}, 11);
        random.pushOneBased({1, 3, 2, 4, 19}, 19);
    };
    script();
    find<QRadioButton>(form, "Option6")->setChecked(true);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    EXPECT_EQ(text(form, "Label10"), QStringLiteral(" 答え は 約分 してください。"));
    EXPECT_EQ(text(form, "Label6(0)"), QStringLiteral("＋"));
    EXPECT_EQ(text(form, "Label6(11)"), QStringLiteral("＝"));
    const QStringList numerators{"9", "8", "15", "15", "22", "22", "12", "20", "38", "19"};
    const QStringList denominators{"10", "10", "30", "30", "20", "20", "40", "40", "190", "190"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label1", i)), numerators[i]) << i;
        EXPECT_EQ(text(form, ArrayName("Label2", i)), denominators[i]) << i;
    }
    expectFreshSheet(form);

    answer(form, 0, "1", "7", "10"); // right
    answer(form, 1, "1", "", "");    // right: a whole number alone
    answer(form, 2, "2", "2", "10"); // not reduced
    answer(form, 3, "", "4", "5");   // right: a fraction alone
    answer(form, 4, "", "3", "");    // no denominator
    // Each right answer is worth 20, so three give 60. Pressing Grade again must grade afresh from
    // the boxes: the score stays 60 instead of growing, and the red labels stay the same.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press == 0 ? "first Grade" : "second Grade");
        click(form, "Command3");
        EXPECT_EQ(text(form, "Label17"), QStringLiteral("  60  てん "));
        expectRed(form, 0, "1", "7", "10");
        expectRed(form, 1, "1", "", "");
        expectRed(form, 2, "2", "1", "5");
        expectRed(form, 3, "", "4", "5");
        expectRed(form, 4, "", "3", "10");
    }
    // 38/190 + 19/190 is 57/190, which reduces to 3/10. Only this problem is retyped; the other
    // entries must have survived grading for the score to reach 80.
    answer(form, 4, "", "3", "10");
    click(form, "Command3");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("  80  てん "));

    // The next Start brings back every label that Grade hid.
    script();
    click(form, "Command1");
    expectFreshSheet(form);
    EXPECT_EQ(text(form, "Label10"), QStringLiteral(" 答え は 約分 してください。"));
}

TEST_F(FractionPairsFormTest, SubtractionGradesTheDifferenceTheSameWay)
{
    QWidget* form = openFromMenu("Form1", "Command1(6)", "Form8");
    ASSERT_NE(form, nullptr);
    const QString prompt = QStringLiteral("レベル を えらんで スタート を おしてね！");
    EXPECT_EQ(text(form, "Label10"), prompt);

    // Level 3, per problem the second term and the difference in tenths:
    // 24/20 - 9/30, 36/20 - 16/20, 15/10 - 2/10, 45/10 - 15/10, 58/290 - 1/10.
    const int draws[5][2] = {{3, 9}, {8, 10}, {2, 13}, {15, 30}, {1, 1}};
    // The second term is drawn before the difference, and the first term is their sum, so no
    // result is negative. Draws 3 and 9 make 12 tenths minus 3 tenths.
    for (const auto& d : draws)
        random.pushOneBased({d[0]}, 15).pushOneBased({d[1]}, 30);
    // Here each term has its own factor, first term then second. Factors 2 and 3 turn 12/10 - 3/10
    // into 24/20 - 9/30.
    random.pushOneBased({2, 3, 2, 2, 1, 1, 1, 1, 29, 1}, 29);
    find<QRadioButton>(form, "Option7")->setChecked(true);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.overruns, 0);
    // Unlike the addition form, this one keeps its opening prompt after Start.
    EXPECT_EQ(text(form, "Label10"), prompt);
    EXPECT_EQ(text(form, "Label6(10)"), QStringLiteral("－"));
    const QStringList numerators{"24", "9", "36", "16", "15", "2", "45", "15", "58", "1"};
    const QStringList denominators{"20", "30", "20", "20", "10", "10", "10", "10", "290", "10"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(text(form, ArrayName("Label1", i)), numerators[i]) << i;
        EXPECT_EQ(text(form, ArrayName("Label2", i)), denominators[i]) << i;
    }

    answer(form, 0, "", "9", "10");  // right
    answer(form, 1, "", "1", "1");   // 1 over 1 without the whole number
    answer(form, 2, "1", "3", "10"); // right
    answer(form, 3, "3", "0", "0");  // right: 0 over 0 reads like empty boxes
    answer(form, 4, "0", "2", "20"); // not reduced
    click(form, "Command3");
    // Problems 0, 2 and 3 count, at 20 each. An equal value is not enough: 1/1 for 1 and 2/20 for
    // 1/10 both score nothing.
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("  60  てん "));
    expectRed(form, 0, "", "9", "10");
    expectRed(form, 1, "1", "", "");
    expectRed(form, 2, "1", "3", "10");
    expectRed(form, 3, "3", "", "");
    expectRed(form, 4, "", "1", "10");
}

} // namespace
} // namespace sansu::test
