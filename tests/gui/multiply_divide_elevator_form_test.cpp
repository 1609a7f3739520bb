// Form17 through the real window: opened from the second menu page, the
// ladder and the products shown at Start, typed decimals graded exactly.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"
#include "frame/fit_label.h"

#include <QRadioButton>

namespace sansu::test {
namespace {

// Checks a ladder of six products followed by seven quotients, first with whole numbers and then
// with tenths, and separately how the instruction wraps. A round of the first test queues its
// draws, presses Start, compares the labels, fills the thirteen boxes and grades them. Both rounds
// use one window, so the second also shows what Start clears and what it leaves standing from the
// first.
class MultiplyDivideElevatorFormTest : public ProgramFixture {
protected:
    // Gathers base(first) to base(first + count - 1) in one list, so that a mismatch reports the
    // whole run; a count of 0 gives an empty list.
    static QStringList texts(QWidget* form, const QString& base, int first, int count)
    {
        QStringList out;
        for (int i = first; i < first + count; ++i)
            out << text(form, ArrayName(base, i));
        return out;
    }

    // Fills the boxes from Text1(0) upward and leaves those past the end of the list as they were.
    // A full round has thirteen entries, the products in 0 to 5 and the quotients in 6 to 12.
    void typeAnswers(QWidget* form, const QStringList& answers)
    {
        for (int k = 0; k < answers.size(); ++k)
            type(form, ArrayName("Text1", k), answers[k]);
    }
};

TEST_F(MultiplyDivideElevatorFormTest, WholeNumbersThenExactDecimals)
{
    QWidget* form = openFromMenu("Form2", "Command1(7)", "Form17");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(text(form, "Label6(5)"), QStringLiteral("エレベーターかけ算、わり算"));
    EXPECT_EQ(text(form, "Label3"), QStringLiteral("上から下に計算を を しよう。"));
    EXPECT_EQ(texts(form, "Label2", 0, 6), QStringList(6, QStringLiteral("×")));
    EXPECT_EQ(text(form, "Label1(16)"), "");

    // Level 1: n = 3, then m = 4.
    random.pushOneBased({3, 4}, 9);
    click(form, "Command1");
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(text(form, "Label3"), QStringLiteral("上から下に かけ算、 わり算をしてください！　"));
    EXPECT_EQ(texts(form, "Label1", 0, 7), (QStringList{"3", "2", "3", "4", "5", "6", "7"}));
    // The division ladder starts at m times 9!, here 4 x 362880, so dividing by 2 to 9 in turn
    // ends at m again; that last quotient is shown in Label1(16) and not asked.
    EXPECT_EQ(text(form, "Label1(7)"), "1451520");
    EXPECT_EQ(texts(form, "Label1", 8, 8), (QStringList{"2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(text(form, "Label1(16)"), "4");

    // All products right; the quotients right but for the third and the last.
    typeAnswers(form, {"6", "18", "72", "360", "2160", "15120", "725760", "241920", "60481", "12096", "2016", "288",
                       "9"});
    click(form, "Command3");
    EXPECT_EQ(texts(form, "Label9", 0, 6), (QStringList{"6", "18", "72", "360", "2160", "15120"}));
    // These are the expected quotients, not echoes of the boxes: 241920 / 4 = 60480 appears where
    // 60481 was typed.
    EXPECT_EQ(texts(form, "Label9", 6, 7),
              (QStringList{"725760", "241920", "60480", "12096", "2016", "288", "36"}));
    EXPECT_EQ(find<QLabel>(form, "Label9(12)")->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Eleven of thirteen right is 84.6 percent, shown as 85.
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("85  てん "));

    // Level 2: n = 2.3 and m = 2.3. Decimals typed in any of their spellings
    // count; one that a float would have held does not.
    find<QRadioButton>(form, "Option6")->setChecked(true);
    // Draws count tenths from 1.0, so 13 stands for 2.3; the ranges 89 and 16 reach up to 9.8 and
    // 2.5.
    random.push(23 - 10, 89).push(23 - 10, 16);
    click(form, "Command1");
    EXPECT_EQ(text(form, "Text1(0)"), "");
    EXPECT_EQ(text(form, "Label9(0)"), "");
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("85  てん ")) << "Start leaves the score";
    EXPECT_EQ(text(form, "Label3"), QStringLiteral("上から下に　小数の　かけ算、わり算を　してください！　"));
    EXPECT_EQ(text(form, "Label1(0)"), "2.3");
    EXPECT_EQ(text(form, "Label1(7)"), "834624");
    EXPECT_EQ(text(form, "Label1(16)"), "2.3");

    typeAnswers(form, {"4.6", "13.80", QStringLiteral("５５．２"), "276", "1656", "11592", "417312", "139104",
                       "34776", "6955.2", "1159.2", "165.6", "20.6999999"});
    click(form, "Command3");
    EXPECT_EQ(texts(form, "Label9", 0, 6), (QStringList{"4.6", "13.8", "55.2", "276", "1656", "11592"}));
    EXPECT_EQ(texts(form, "Label9", 6, 7),
              (QStringList{"417312", "139104", "34776", "6955.2", "1159.2", "165.6", "20.7"}));
    // Twelve of thirteen is 92.3 percent. Any tolerance that let 20.6999999 pass for 20.7 would
    // make this 100.
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("92  てん "));
}

// The instruction of every level fits its two lines and wraps between
// phrases, after a blank or "、", never inside a word.
TEST_F(MultiplyDivideElevatorFormTest, TheInstructionWrapsBetweenPhrases)
{
    QWidget* form = open("Form17");
    ASSERT_NE(form, nullptr);
    auto* label3 = find<FitLabel>(form, "Label3");
    for (const char* level : {"Option5", "Option6", "Option7"}) {
        SCOPED_TRACE(level);
        find<QRadioButton>(form, level)->setChecked(true);
        random.push(0, 89).push(0, 16);
        click(form, "Command1");
        const TextFit fit = label3->fit();
        EXPECT_TRUE(fit.fits);
        // A smaller font could also make the text fit, so the size is compared as well.
        EXPECT_EQ(fit.font.pointSizeF(), label3->font().pointSizeF()) << "at its designed size";
        ASSERT_EQ(fit.lines.size(), 2);
        const QString t = label3->text();
        const qsizetype second = t.indexOf(fit.lines[1]);
        // Guards the at(second - 1) below: a second line that is not found, or that starts the
        // text, would give a negative index.
        ASSERT_GT(second, 0) << fit.lines[1].toStdString();
        EXPECT_TRUE(t.startsWith(fit.lines[0]));
        EXPECT_EQ(t.mid(second).trimmed(), fit.lines[1].trimmed());
        const QChar before = t.at(second - 1);
        EXPECT_TRUE(before.isSpace() || before == QChar(u'、')) << fit.lines[0].toStdString();
    }
}

} // namespace
} // namespace sansu::test
