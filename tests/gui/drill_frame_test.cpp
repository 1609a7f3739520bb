// The frame every drill shares: lifecycle, stopwatch, level, End, and the
// per-drill table, through real windows.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"
#include "frame/twips.h"
#include "kernel/random_source.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

namespace sansu::test {
namespace {

// The smallest drill: one answer box, one point for 7.
class TinyDrill : public DrillForm {
public:
    TinyDrill(const QString& form, DrillContext& context)
        : DrillForm(form, context)
    {
        const ControlDef defs[] = {{"Text1(0)", Kind::Answer, 240, 1200, 735, 345},
                                   {"Text1(1)", Kind::Answer, 240, 1800, 735, 345}};
        addControls(defs);
    }
    int starts = 0;
    int lastLevel = 0;

protected:
    void startDrill(int level) override
    {
        ++starts;
        lastLevel = level;
    }
    void gradeDrill() override { showScore(ReadBox(box("Text1(0)")) == 7 ? 100 : 0); }

private:
    static double ReadBox(QLineEdit* b) { return b->text().toDouble(); }
};

class DrillFrameTest : public ProgramFixture {
protected:
    DrillForm* openForm3() { return open<DrillForm>("Form3"); }
    static QString time(DrillForm* f) { return text(f, "Label4"); }
};

TEST_F(DrillFrameTest, OpensIdleWithLevelOneAndASeededSource)
{
    const int seedsBefore = random.seeds;
    DrillForm* f = openForm3();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(random.seeds, seedsBefore + 1);
    EXPECT_EQ(time(f), "");
    EXPECT_EQ(text(f, "Label17"), "");
    EXPECT_TRUE(find<QRadioButton>(f, "Option5")->isChecked());
    EXPECT_FALSE(f->stopwatchRunning());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tolva  6年生  公倍数、公約数の計算"));
    EXPECT_EQ(f->size(), QSize(Twips(9420), Twips(8250)));
}

TEST_F(DrillFrameTest, StopwatchCountsTicksFromStart)
{
    DrillForm* f = openForm3();
    click(f, "Command1");
    EXPECT_TRUE(f->stopwatchRunning());
    EXPECT_EQ(find<QTimer>(f, "Timer1")->interval(), 1000);
    for (int i = 0; i < 3; ++i)
        f->tick();
    EXPECT_EQ(time(f), "3");

    click(f, "Command1"); // Start again: emptied at once, counting from 0
    EXPECT_EQ(time(f), "");
    f->tick();
    EXPECT_EQ(time(f), "1");

    click(f, "Command3"); // Grade stops the count and keeps the number
    EXPECT_FALSE(f->stopwatchRunning());
    EXPECT_EQ(time(f), "1");
    click(f, "Command3");
    EXPECT_FALSE(f->stopwatchRunning());
    EXPECT_EQ(time(f), "1");
}

TEST_F(DrillFrameTest, StopwatchStopsAtItsLimitInsteadOfWrapping)
{
    DrillForm* f = openForm3();
    click(f, "Command1");
    f->setElapsedSecondsForTest(32766);
    f->tick();
    f->tick();
    EXPECT_EQ(time(f), "32767");
    EXPECT_EQ(f->elapsedSeconds(), 32767);
}

TEST_F(DrillFrameTest, GradeBeforeStartLeavesTheTimeBoxEmptyAndShowsOnlyComputableAnswers)
{
    DrillForm* f = openForm3();
    click(f, "Command3");
    EXPECT_EQ(time(f), "");
    EXPECT_FALSE(f->stopwatchRunning());
    // Only the third multiples (0 x 3 = 0) match the empty boxes.
    EXPECT_EQ(text(f, "Label17"), QStringLiteral("10てん／100てん"));
    EXPECT_EQ(text(f, "Label6(0)"), "0");
    EXPECT_EQ(text(f, "Label6(2)"), ""); // no common multiple of 0 and 0
    EXPECT_EQ(text(f, "Label6(12)"), "");
}

TEST_F(DrillFrameTest, EndShowsTheMenuPageAndDiscardsTheDrill)
{
    DrillForm* f = openForm3();
    find<QRadioButton>(f, "Option7")->setChecked(true);
    click(f, "Command1");
    QPointer<QWidget> gone = f;
    click(f, "Command2");
    settle();
    EXPECT_TRUE(gone.isNull());
    ASSERT_NE(window("Form1"), nullptr);
    EXPECT_TRUE(window("Form1")->isVisible());
    EXPECT_EQ(window("Form3"), nullptr);

    DrillForm* again = openForm3(); // a fresh, idle window
    EXPECT_TRUE(find<QRadioButton>(again, "Option5")->isChecked());
    EXPECT_EQ(text(again, "Label1(0)"), "");
    EXPECT_FALSE(again->stopwatchRunning());
}

TEST_F(DrillFrameTest, CloseBoxClosesWithoutOpeningTheMenu)
{
    DrillForm* f = openForm3();
    f->close();
    settle();
    EXPECT_EQ(window("Form3"), nullptr);
    EXPECT_EQ(window("Form1"), nullptr);
}

TEST_F(DrillFrameTest, PrintButtonDoesNothing)
{
    DrillForm* f = openForm3();
    click(f, "Command1");
    const QString first = text(f, "Label1(0)");
    click(f, "Command5");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->stopwatchRunning());
    EXPECT_EQ(text(f, "Label1(0)"), first);
    EXPECT_EQ(text(f, "Label17"), "");
}

TEST_F(DrillFrameTest, LevelIsReadAtStartOnly)
{
    DrillForm* f = openForm3();
    for (int i = 0; i < 28; ++i)
        random.push(8, 9); // level 1: every number 9
    click(f, "Command1");
    find<QRadioButton>(f, "Option7")->setChecked(true);
    EXPECT_EQ(text(f, "Label1(0)"), "9"); // shown problems stay
    for (int i = 0; i < 28; ++i)
        random.push(48, 49);
    click(f, "Command1");
    EXPECT_EQ(text(f, "Label1(0)"), "49");
    EXPECT_EQ(random.overruns, 0);
}

TEST_F(DrillFrameTest, EnterMovesToTheNextAnswerBox)
{
    DrillForm* f = openForm3();
    activate(f);
    auto* first = find<QLineEdit>(f, "Text1(0)");
    first->setFocus();
    QTest::keyClicks(first, "21");
    QTest::keyClick(first, Qt::Key_Return);
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->objectName(), "Text1(1)");
    QTest::keyClicks(now, "12");
    EXPECT_EQ(first->text(), "21");
    EXPECT_EQ(text(f, "Text1(1)"), "12");
    // Shift+Enter goes back; Enter on the last box wraps to the first.
    QTest::keyClick(now, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), first);
    find<QLineEdit>(f, "Text1(15)")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(DrillFrameTest, TwoDrillsCountTheirSecondsIndependently)
{
    DrillForm* f = openForm3();
    DrillContext context{random, program.registry()};
    TinyDrill other("Form11", context);
    other.show();
    click(f, "Command1");
    click(&other, "Command1");
    f->tick();
    f->tick();
    other.tick();
    click(f, "Command3");
    other.tick();
    EXPECT_EQ(time(f), "2");
    EXPECT_EQ(text(&other, "Label4"), "2");
    EXPECT_TRUE(other.stopwatchRunning());
    EXPECT_FALSE(f->stopwatchRunning());
}

// Every drill's row of the frame table gives a complete frame.
TEST_F(DrillFrameTest, EveryDrillGetsItsFrame)
{
    DrillContext context{random, program.registry()};
    for (const DrillFrameDef& frameDef : DrillFrameTable()) {
        SCOPED_TRACE(frameDef.form.toStdString());
        TinyDrill d(frameDef.form, context);
        EXPECT_EQ(d.objectName(), frameDef.form);
        EXPECT_EQ(d.windowTitle(), frameDef.caption);
        EXPECT_EQ(d.size(), QSize(Twips(frameDef.width), Twips(frameDef.height)));
        for (const char* name : {"Command1", "Command2", "Command3", "Command5", "Label5", "Label4"})
            EXPECT_NE(d.findChild<QWidget*>(name), nullptr) << name;
        EXPECT_NE(d.findChild<QLabel*>(frameDef.scoreName), nullptr);
        EXPECT_EQ(find<QPushButton>(&d, "Command2")->text(),
                  frameDef.form == "Form15" || frameDef.form == "Form16" ? QStringLiteral("やめる") : QStringLiteral("おわり"));
        EXPECT_EQ(find<QPushButton>(&d, "Command1")->geometry(),
                  TwipsRect(frameDef.start.x, frameDef.start.y, frameDef.start.w, frameDef.start.h));
        EXPECT_EQ(d.findChild<QGroupBox*>("Frame2") != nullptr, frameDef.hasLevel);
        EXPECT_EQ(d.findChild<QLineEdit*>("Text11(2)") != nullptr, frameDef.hasHeader);
        EXPECT_EQ(d.level(), 1);

        click(&d, "Command3");
        EXPECT_EQ(text(&d, frameDef.scoreName), QString::fromStdString(ScoreCaption(0, frameDef.layout)));
        click(&d, "Command1");
        EXPECT_EQ(d.starts, 1);
    }
    EXPECT_EQ(DrillFrameTable().size(), 15u);
}

TEST_F(DrillFrameTest, HeaderBoxesAreNeverTouched)
{
    DrillForm* f = openForm3();
    type(f, "Text11(0)", "12");
    type(f, "Text11(2)", QStringLiteral("たろう"));
    click(f, "Command1");
    click(f, "Command3");
    EXPECT_EQ(text(f, "Text11(0)"), "12");
    EXPECT_EQ(text(f, "Text11(2)"), QStringLiteral("たろう"));
}

} // namespace
} // namespace sansu::test
