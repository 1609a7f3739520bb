// Form13 through the real window: the story's button sequence, Enter for
// Grade and Next, the stopwatch over a whole run, and the moving pictures.
#include "support/program_fixture.h"
#include "support/story_draws.h"

#include "frame/control_def.h"
#include "frame/twips.h"
#include "ratio_geometry/shape_control.h"
#include "ratio_geometry/story_form.h"
#include "ratio_geometry/story_motion.h"

#include <QApplication>
#include <QPointer>
#include <string>

namespace sansu::test {
namespace {

const QString kAnswerPrompt = QStringLiteral("こたえをいれてから\u3000さいてんボタンを\u3000おしてね！");
const QString kNextPrompt = QStringLiteral("つぎへボタンを\u3000おしてね！");

class StoryFormTest : public ProgramFixture {
protected:
    // Question q asks about (k, whole / 10); the train is 60 m long; Tama-chan swims n.
    void scriptQuestion(int q, int k, int tens, int n) { ScriptStoryQuestion(random, q, k, tens, 60, n); }

    StoryForm* openStory()
    {
        auto* form = open<StoryForm>("Form13");
        if (form)
            activate(form);
        return form;
    }

    static bool shown(QWidget* form, const char* button) { return find(form, button)->isVisible(); }
    // Which of Start, Grade and Next are offered.
    static std::string offered(QWidget* form)
    {
        std::string s;
        for (const char* b : {"Command1", "Command3", "Command4"})
            if (shown(form, b))
                s += s.empty() ? b : std::string(" ") + b;
        return s;
    }
    static QRect placeOf(QWidget* form, const char* shape) { return find(form, shape)->geometry(); }
    static void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

TEST_F(StoryFormTest, OpensWithTheIntroductionAndOnlyStart)
{
    QWidget* form = openFromMenu("Form2", "Command1(3)", "Form13");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tolva  6年生  タマちゃん の 応用問題"));
    EXPECT_EQ(text(form, "Label1"),
              QStringLiteral("\u3000クラスの友達と一緒に\u3000多摩川にあらわれる\u3000タマちゃんを見物にでかけました。\u3000"
                             "開始ボタンを押して\u3000質問にこたえてください。\u3000\u3000したのますに答えを入れてください。"));
    EXPECT_EQ(text(form, "Label6"), QStringLiteral("こたえ"));
    EXPECT_EQ(text(form, "Label2"), "");
    EXPECT_EQ(find<QPushButton>(form, "Command4")->text(), QStringLiteral("つぎへ"));
    EXPECT_EQ(offered(form), "Command1");
    EXPECT_TRUE(shown(form, "Command2"));
    EXPECT_TRUE(shown(form, "Command5"));
    EXPECT_EQ(form->findChild<QWidget*>("Frame2"), nullptr);
    EXPECT_EQ(form->findChild<QWidget*>("Text11(0)"), nullptr);
    // The train waits at its start, Tama-chan where her swims begin.
    EXPECT_EQ(placeOf(form, "Shape1(0)"), TwipsRect(100, 3480, 735, 255));
    EXPECT_EQ(placeOf(form, "Shape2(0)"), TwipsRect(220, 3720, 135, 135));
    EXPECT_EQ(placeOf(form, "Shape2(1)"), TwipsRect(580, 3720, 135, 135));
    EXPECT_EQ(placeOf(form, "Shape6(0)"), TwipsRect(5160, 5040, 255, 255));
    EXPECT_EQ(placeOf(form, "Shape6(1)"), TwipsRect(5280, 5160, 855, 255));
}

TEST_F(StoryFormTest, AWholeRunWithTheKeyboardAlone)
{
    StoryForm* form = openStory();
    ASSERT_NE(form, nullptr);
    // (q, k, whole / 10) and the right answer: 0.3 of 30, 18 minutes, 4500
    // yen, 42.6 seconds, 30 percent.
    struct Step {
        int k, tens;
        const char* typed;
        const char* expected;
    };
    const Step run[5] = {{3, 3, ".3", "0.3"}, {3, 9, "18", "18"}, {3, 5, "4000", "4500"},
                         {3, 5, "42.6", "42.6"}, {3, 5, "30", "30"}};
    scriptQuestion(0, run[0].k, run[0].tens, 10);
    click(form, "Command1");
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(offered(form), "Command3");
        EXPECT_EQ(text(form, "Label2"), kAnswerPrompt);
        EXPECT_EQ(text(form, "Label7"), "");
        EXPECT_EQ(text(form, "Text1"), "");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text1");
        QTest::keyClicks(QApplication::focusWidget(), run[q].typed);
        pressEnter(); // Grade
        EXPECT_EQ(text(form, "Label7"), run[q].expected);
        const int score = 20 * (q + 1) - (q >= 2 ? 20 : 0);
        EXPECT_EQ(text(form, "Label17"), QStringLiteral("%1てん／100てん").arg(score));
        EXPECT_EQ(offered(form), "Command4");
        EXPECT_EQ(text(form, "Label2"), kNextPrompt);
        if (q < 4)
            scriptQuestion(q + 1, run[q + 1].k, run[q + 1].tens, 10);
        else
            scriptQuestion(5, 1, 1, 10);
        pressEnter(); // Next
    }
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(offered(form), "Command1");
    EXPECT_EQ(text(form, "Label1"), QStringLiteral(" 再チャレンジ\u3000するときは\u3000スタートを\u3000おしてください。"));
    EXPECT_EQ(text(form, "Label2"), QStringLiteral("やめるときは\u3000おわりボタンを\u3000おしてね！"));
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("80てん／100てん"));
    // Enter now presses nothing; Start begins a new run from nothing.
    pressEnter();
    EXPECT_EQ(offered(form), "Command1");
    scriptQuestion(0, 1, 1, 10);
    click(form, "Command1");
    EXPECT_EQ(text(form, "Label17"), "");
    EXPECT_EQ(text(form, "Label1"),
              QStringLiteral("この電車に おとこが  1 にん、ぜんいんで 10 にん\u3000います おとこの\u3000比率をもとめなさい "));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text1");
}

TEST_F(StoryFormTest, TheStopwatchTimesEveryQuestionAndShowsTheRunsTotal)
{
    StoryForm* form = openStory();
    ASSERT_NE(form, nullptr);
    scriptQuestion(0, 1, 1, 10);
    click(form, "Command1");
    int total = 0;
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        ASSERT_TRUE(form->stopwatchRunning());
        for (int s = 0; s <= q; ++s, ++total)
            form->tick();
        click(form, "Command3");
        EXPECT_FALSE(form->stopwatchRunning()); // reading the answer is not timed
        EXPECT_EQ(text(form, "Label4"), QString::number(total));
        scriptQuestion(q + 1, 1, 1, 10);
        click(form, "Command4");
        EXPECT_EQ(text(form, "Label4"), QString::number(total)); // Next goes on from the total
    }
    EXPECT_FALSE(form->stopwatchRunning());
    EXPECT_EQ(text(form, "Label4"), "15");
}

TEST_F(StoryFormTest, MovesEndExactlyAtTheirEnds)
{
    StoryForm* form = openStory();
    ASSERT_NE(form, nullptr);
    scriptQuestion(0, 1, 1, 4600);
    click(form, "Command1");
    EXPECT_TRUE(form->motion().running());
    form->motion().finish();
    EXPECT_FALSE(form->motion().running());
    // The longest swim: 4600 twips left and 920 up.
    EXPECT_EQ(placeOf(form, "Shape6(0)"), TwipsRect(560, 4120, 255, 255));
    EXPECT_EQ(placeOf(form, "Shape6(1)"), TwipsRect(680, 4240, 855, 255));
    EXPECT_EQ(placeOf(form, "Shape1(0)"), TwipsRect(100, 3480, 735, 255)); // no crossing at question 0

    struct Crossing {
        int q;
        int car; // the car's left edge at the end
    };
    for (const Crossing c : {Crossing{1, 6600}, Crossing{3, 6120}}) {
        SCOPED_TRACE(c.q);
        while (form->model().question() < c.q) {
            click(form, "Command3");
            scriptQuestion(form->model().question() + 1, 1, 1, 7);
            click(form, "Command4");
        }
        form->motion().finish();
        EXPECT_EQ(placeOf(form, "Shape1(0)"), TwipsRect(c.car, 3480, 735, 255));
        EXPECT_EQ(placeOf(form, "Shape2(0)"), TwipsRect(c.car + 120, 3720, 135, 135));
        EXPECT_EQ(placeOf(form, "Shape2(1)"), TwipsRect(c.car + 480, 3720, 135, 135));
        const auto* head = find<ShapeControl>(form, "Shape6(0)");
        EXPECT_EQ(head->at(), QPointF(5153, 5040 - 1.4));
    }
}

TEST_F(StoryFormTest, ThePupilTypesWhileThingsMoveAndNextOrEndStopsTheMove)
{
    StoryForm* form = openStory();
    ASSERT_NE(form, nullptr);
    scriptQuestion(0, 1, 1, 10);
    click(form, "Command1");
    click(form, "Command3");
    scriptQuestion(1, 3, 9, 3000);
    click(form, "Command4");
    // Half way over the bridge: the train is between its ends and the pupil can type.
    ASSERT_TRUE(form->motion().running());
    form->motion().seek(StoryMotion::duration(6000) / 2);
    const int car = placeOf(form, "Shape1(0)").x();
    EXPECT_GT(car, Twips(1000));
    EXPECT_LT(car, Twips(6200));
    EXPECT_EQ(placeOf(form, "Shape6(0)"), TwipsRect(5150, 5038, 255, 255)); // the swim waits its turn
    type(form, "Text1", "18");
    QTest::keyClick(find(form, "Text1"), Qt::Key_Return);
    EXPECT_EQ(text(form, "Label17"), QStringLiteral("20てん／100てん"));

    // Next in the middle of the crossing: the train goes back to its start
    // and only question 2's swim plays.
    scriptQuestion(2, 1, 1, 500);
    click(form, "Command4");
    EXPECT_EQ(placeOf(form, "Shape1(0)"), TwipsRect(100, 3480, 735, 255));
    ASSERT_TRUE(form->motion().running());
    form->motion().seek(StoryMotion::duration(500));
    EXPECT_FALSE(form->motion().running());
    EXPECT_EQ(placeOf(form, "Shape1(0)"), TwipsRect(100, 3480, 735, 255));
    EXPECT_EQ(placeOf(form, "Shape6(0)"), TwipsRect(4660, 4940, 255, 255));

    // End in the middle of a crossing closes the window; nothing moves afterwards.
    click(form, "Command3");
    scriptQuestion(3, 1, 1, 500);
    click(form, "Command4");
    ASSERT_TRUE(form->motion().running());
    QPointer<QWidget> gone = form;
    click(form, "Command2");
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(window("Form13"), nullptr);
    EXPECT_TRUE(window("Form2")->isVisible());
}

} // namespace
} // namespace sansu::test
