// The frame every drill shares: lifecycle, stopwatch, level, End, and the
// per-drill table, through real windows.
#include "support/program_fixture.h"

#include "drill_catalogue.h"
#include "frame/control_def.h"
#include "frame/control_factory.h"
#include "frame/drill_form.h"
#include "frame/text_fit.h"
#include "frame/twips.h"
#include "kernel/random_source.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QRadioButton>
#include <QTimer>

namespace sansu::test {
namespace {

// The smallest drill: one answer box, one point for 7.
class TinyDrill : public DrillForm {
public:
    // FindDrill's result is dereferenced unchecked, so form must name a drill in the catalogue.
    // That entry supplies the frame, and the constructor adds only the two answer boxes.
    TinyDrill(const QString& form, DrillContext& context)
        : DrillForm(*FindDrill(form), context)
    {
        // The second box starts 600 below the first and each is 345 high, so they do not overlap.
        // Only Text1(0) counts towards the grade.
        const ControlDef defs[] = {{"Text1(0)", Kind::Answer, 240, 1200, 735, 345},
                                   {"Text1(1)", Kind::Answer, 240, 1800, 735, 345}};
        addControls(defs);
    }
    // Counts the calls to startDrill, so a test can tell that one click on Start began exactly one
    // round.
    int starts = 0;
    int lastLevel = 0;

protected:
    // Draws no random numbers, so tests that start a TinyDrill need not script the random source
    // for it.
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
    // Reads the stopwatch label as text, so a test can tell an empty display from a shown number.
    static QString time(DrillForm* f) { return text(f, "Label4"); }
};

TEST_F(DrillFrameTest, OpensIdleWithLevelOneAndASeededSource)
{
    // Only the difference is checked below, so seeding done before the window opened does not
    // matter.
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
    // The one second period is checked on the timer itself. The ticks below are called directly,
    // so the test need not wait for real seconds.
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
    // A second Grade with the count already stopped must neither restart the stopwatch nor clear
    // the number.
    click(f, "Command3");
    EXPECT_FALSE(f->stopwatchRunning());
    EXPECT_EQ(time(f), "1");
}

TEST_F(DrillFrameTest, StopwatchStopsAtItsLimitInsteadOfWrapping)
{
    DrillForm* f = openForm3();
    click(f, "Command1");
    // Begins one below the limit: the first tick reaches 32767, the largest signed 16-bit value,
    // and the second must leave it there.
    f->setElapsedSecondsForTest(32766);
    f->tick();
    f->tick();
    EXPECT_EQ(time(f), "32767");
    EXPECT_EQ(f->elapsedSeconds(), 32767);
}

TEST_F(DrillFrameTest, EndShowsTheMenuPageAndDiscardsTheDrill)
{
    DrillForm* f = openForm3();
    // Moves the level off its default, so that finding Option5 checked in the reopened window
    // proves the choice was not carried over.
    find<QRadioButton>(f, "Option7")->setChecked(true);
    click(f, "Command1");
    // A QPointer turns null when its object is destroyed, so it can be tested after End, when f
    // itself must no longer be used.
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
    // Closing the window directly takes a different path from End: the drill goes away, but no
    // menu page may appear.
    f->close();
    settle();
    EXPECT_EQ(window("Form3"), nullptr);
    EXPECT_EQ(window("Form1"), nullptr);
}

TEST_F(DrillFrameTest, PrintButtonLeavesTheWindowAsItWas)
{
    DrillForm* f = openForm3();
    click(f, "Command1");
    // The first problem is remembered, because printing must not draw new ones, stop the stopwatch
    // or show a score.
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
    // Each push gives a draw and its bound, and the drill adds 1: a draw of 8 out of 9 shows as 9.
    // Draws are used in the order pushed, so the first Start must use all 28, or the second would
    // begin with a leftover 8.
    for (int i = 0; i < 28; ++i)
        random.push(8, 9); // level 1: every number 9
    click(f, "Command1");
    find<QRadioButton>(f, "Option7")->setChecked(true);
    EXPECT_EQ(text(f, "Label1(0)"), "9"); // shown problems stay
    // The same number of draws with the bound of the newly chosen level: 48 out of 49 shows as 49.
    for (int i = 0; i < 28; ++i)
        random.push(48, 49);
    click(f, "Command1");
    EXPECT_EQ(text(f, "Label1(0)"), "49");
    // Zero overruns means that the two Starts together asked for no more than the 56 scripted
    // draws.
    EXPECT_EQ(random.overruns, 0);
}

TEST_F(DrillFrameTest, EnterMovesToTheNextAnswerBox)
{
    DrillForm* f = openForm3();
    // QApplication::focusWidget() reports a widget only while its window is active, so activation
    // has to come before the focus checks.
    activate(f);
    auto* first = find<QLineEdit>(f, "Text1(0)");
    first->setFocus();
    QTest::keyClicks(first, "21");
    QTest::keyClick(first, Qt::Key_Return);
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->objectName(), "Text1(1)");
    QTest::keyClicks(now, "12");
    // Both boxes are read back, to show that the later keys went to the second box and left the
    // first one's number alone.
    EXPECT_EQ(first->text(), "21");
    EXPECT_EQ(text(f, "Text1(1)"), "12");
    // Shift+Enter goes back; Enter on the last box wraps to the first.
    QTest::keyClick(now, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), first);
    find<QLineEdit>(f, "Text1(15)")->setFocus();
    // Key_Enter is the keypad key and Key_Return the main one, so between them the presses in this
    // test cover both.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(DrillFrameTest, TwoDrillsCountTheirSecondsIndependently)
{
    DrillForm* f = openForm3();
    // Both drills share one random source and one registry, so only the stopwatch state can keep
    // their counts apart.
    DrillContext context{random, program.registry()};
    TinyDrill other("Form11", context);
    other.show();
    click(f, "Command1");
    click(&other, "Command1");
    f->tick();
    f->tick();
    other.tick();
    // f stops at 2 while the other stands at 1. The next tick brings the other to 2, so the equal
    // numbers come from separate counts.
    click(f, "Command3");
    other.tick();
    EXPECT_EQ(time(f), "2");
    EXPECT_EQ(text(&other, "Label4"), "2");
    EXPECT_TRUE(other.stopwatchRunning());
    EXPECT_FALSE(f->stopwatchRunning());
}

// What each drill window must be, written out independently of the frame table.
struct ExpectedFrame {
    const char* form;
    const char16_t* caption;
    int width, height; // client area, twips
    // Object name of the menu page that End must show.
    const char* menu;
    const char16_t* end;
    // Object name of the label that receives the score. It differs between drills, so it cannot be
    // assumed to be Label17.
    const char* score;
    ScoreLayout layout;
    // level means the drill has the level group with its options, header that it has the three
    // Text11 boxes. The two are independent: Form12 has only the first, Form16 only the second.
    bool level, header;
};

// One row for each drill in the catalogue. The test compares the two sizes first, so adding a
// drill means adding a row here.
constexpr ExpectedFrame kFrames[] = {
    {"Form3", u"Tolva  6年生  公倍数、公約数の計算", 9420, 8250, "Form1", u"おわり", "Label17", ScoreLayout::OutOf100, true, true},
    {"Form4", u"6年生  等しい分数、約分の計算", 9870, 9060, "Form1", u"おわり", "Label17", ScoreLayout::OutOf100, true, true},
    {"Form5", u" Tolva  6年生の 通分の 計算", 9390, 8985, "Form1", u"おわり", "Label17", ScoreLayout::OutOf100, true, true},
    // Taller than 8520 so that its applied question fits inside the window.
    {"Form6", u"6年生 の 分数のたし算、ひき算", 9690, 9135, "Form1", u"おわり", "Label17", ScoreLayout::OutOf100, true, true},
    {"Form7", u"Tolva  6年生  分数のたし算 ", 9585, 8415, "Form1", u"おわり", "Label17", ScoreLayout::PaddedPoints, true, true},
    {"Form8", u"Tolva  6年生  分数の ひき算", 9090, 8040, "Form1", u"おわり", "Label17", ScoreLayout::PaddedPoints, true, true},
    {"Form9", u"Tolva  6年生 の 分数 の かけ算", 9405, 8370, "Form1", u"おわり", "Label11", ScoreLayout::OutOf100, true, true},
    {"Form10", u"Tolva  6年生 の 分数のわり算", 9480, 8055, "Form2", u"おわり", "Label17", ScoreLayout::OutOf100, true, true},
    {"Form11", u"Tolva  6年生   比、比例の計算", 9405, 8490, "Form2", u"おわり", "Label17", ScoreLayout::OutOf100, true, true},
    // Wider and taller than 9270 x 8055 so that its buttons, red answers and
    // five question rows fit inside the window.
    {"Form12", u"Ｔｏｌｖａ  6年生 の 図形の計算", 9495, 9255, "Form2", u"おわり", "Label6", ScoreLayout::OutOf100, true, false},
    {"Form13", u"Tolva  6年生  タマちゃん の 応用問題", 9450, 8550, "Form2", u"おわり", "Label17", ScoreLayout::OutOf100, false, false},
    {"Form14", u"Tolva  エレベーターたし算、 ひき算", 9375, 8490, "Form2", u"おわり", "Label17", ScoreLayout::Points, true, true},
    {"Form15", u"Tolva  6年生の 百ますゲーム", 9525, 8655, "Form2", u"やめる", "Label9", ScoreLayout::Points, true, true},
    {"Form16", u"Tolva  6年生の  百ます 応用問題", 9615, 8670, "Form2", u"やめる", "Label9", ScoreLayout::Points, false, true},
    {"Form17", u"Tolva   エレベーターかけ算、わり算", 9240, 8310, "Form2", u"おわり", "Label17", ScoreLayout::Points, true, true},
};

// Puts the same TinyDrill into every frame, so a failure points to the frame or its row and not to
// a drill's own problems or grading.
TEST_F(DrillFrameTest, EveryDrillGetsItsFrame)
{
    ASSERT_EQ(DrillCatalogue().size(), std::size(kFrames));
    DrillContext context{random, program.registry()};
    for (const ExpectedFrame& e : kFrames) {
        SCOPED_TRACE(e.form);
        TinyDrill d(e.form, context);
        d.show();
        EXPECT_EQ(d.objectName(), e.form);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf16(e.caption));
        EXPECT_EQ(d.size(), QSize(Twips(e.width), Twips(e.height)));
        for (const char* name : {"Command1", "Command2", "Command3", "Command5", "Label5", "Label4", "Timer1"})
            EXPECT_NE(d.findChild<QObject*>(name), nullptr) << name;
        EXPECT_EQ(find<QPushButton>(&d, "Command1")->text(), QStringLiteral("スタート"));
        EXPECT_EQ(find<QPushButton>(&d, "Command3")->text(), QStringLiteral("さいてん"));
        EXPECT_EQ(find<QPushButton>(&d, "Command2")->text(), QString::fromUtf16(e.end));
        EXPECT_EQ(find<QPushButton>(&d, "Command5")->text(), QStringLiteral("いんさつ"));
        // Compared with the flag rather than just looked for, so a level group in a drill that
        // should have none fails as well.
        EXPECT_EQ(d.findChild<QGroupBox*>("Frame2") != nullptr, e.level);
        EXPECT_EQ(d.findChild<QRadioButton*>("Option7") != nullptr, e.level);
        for (const char* name : {"Text11(0)", "Text11(1)", "Text11(2)"})
            EXPECT_EQ(d.findChild<QLineEdit*>(name) != nullptr, e.header) << name;
        // This also holds for drills without level options, such as Form13, which must still
        // report level 1.
        EXPECT_EQ(d.level(), 1);

        click(&d, "Command3"); // nothing to grade before the first Start
        // A null QString equals an empty one, so this passes for a label whose text is merely
        // empty.
        EXPECT_EQ(text(&d, e.score), QString());
        click(&d, "Command1");
        EXPECT_EQ(d.starts, 1);
        click(&d, "Command3");
        // The answer box was never filled, so TinyDrill scores 0, and the caption must show that 0
        // in this drill's own layout.
        EXPECT_EQ(text(&d, e.score), QString::fromStdString(ScoreCaption(0, e.layout)));

        click(&d, "Command2"); // End goes back to the drill's own menu page
        EXPECT_FALSE(d.isVisible());
        ASSERT_NE(window(e.menu), nullptr);
        EXPECT_TRUE(window(e.menu)->isVisible());
        // Several drills return to the same menu page. Closing it here keeps the next round from
        // finding the page this one opened.
        program.registry().closeAll();
        settle();
    }
}

// Start and Grade must both leave what was typed in the header boxes as it is.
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

// A number too long for its box first takes the room beside the box, then
// is drawn smaller (never below a size a child reads), then narrower, but
// never past the border; a short one again has the box as designed.
TEST_F(DrillFrameTest, AnswerBoxesKeepEveryNumberInsideTheirBorder)
{
    DrillForm* f = openForm3();
    auto* box = find<QLineEdit>(f, "Text1(0)");
    // Font and geometry are copied before anything is typed, because fitting a long number changes
    // both on the box itself.
    const QFont designed = box->font();
    const QRect designedRect = box->geometry();
    // Works out the width left for text from the style's own frame and contents rectangle, less 6
    // pixels. It reads the box at each call, so it follows the box as it widens.
    const auto room = [box] {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 6;
    };
    // The controls that stand beside the box, which it must not reach.
    std::vector<QWidget*> beside;
    // Keeps the visible siblings that share some height with the box. Those already overlapping
    // its designed place are left out, as they would fail the later check even with the box
    // unchanged.
    for (QWidget* w : f->findChildren<QWidget*>())
        if (w != box && w->parentWidget() == f && !w->isHidden() && !w->geometry().intersects(designedRect)
            && w->geometry().top() <= designedRect.bottom() && w->geometry().bottom() >= designedRect.top())
            beside.push_back(w);
    // With nothing beside the box, the overlap checks below would pass without testing anything.
    ASSERT_FALSE(beside.empty());

    // What fitting may do to the box for this text. The steps build on each other: a narrower font
    // comes only once the box is wider and the font smaller.
    struct Case {
        QString typed;
        bool wider;
        bool smaller;
        bool narrower;
    };
    // The order matters: "12" follows the 17-digit number, so it shows that the box returns to its
    // design after all three steps were applied.
    for (const Case& c : {Case{"7", false, false, false}, Case{"1234567", true, false, false},
                          Case{"123456789012", true, true, false}, Case{"12345678901234567", true, true, true},
                          Case{"12", false, false, false}}) {
        type(f, "Text1(0)", c.typed);
        const QFont font = box->font();
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(c.typed), room()) << c.typed.toStdString();
        EXPECT_EQ(box->width() > designedRect.width(), c.wider) << c.typed.toStdString();
        EXPECT_EQ(font.pointSizeF() < designed.pointSizeF(), c.smaller) << c.typed.toStdString();
        // A stretch of 0 means none was set and 100 is normal width, so only values between them
        // count as narrowed.
        EXPECT_EQ(font.stretch() > 0 && font.stretch() < 100, c.narrower) << c.typed.toStdString();
        EXPECT_GE(font.pointSizeF(), SmallestSize(designed.pointSizeF())) << c.typed.toStdString();
        for (const QWidget* w : beside)
            EXPECT_FALSE(w->geometry().intersects(box->geometry())) << c.typed.toStdString() << " reaches "
                                                                    << w->objectName().toStdString();
        if (!c.wider) {
            // Compares the whole rectangle, so a box that kept its width but moved or changed
            // height fails too.
            EXPECT_EQ(box->geometry(), designedRect) << c.typed.toStdString();
        }
    }
}

// A text box lays its text out without shaping in the faces that allow it,
// in its designed font and in every font a long number is fitted with.
TEST_F(DrillFrameTest, TextBoxesLayOutUnshapedInTheFacesThatAllowIt)
{
    for (const Face face : {Face::Gothic, Face::Mincho}) {
        // A window no larger than the box: a long number is drawn smaller.
        QWidget window;
        const ControlDef def{"Text1", Kind::Answer, 0, 0, 735, 345, {}, {.font = {face, 12, true}}};
        // The cast relies on Kind::Answer being built as a QLineEdit.
        auto* box = static_cast<QLineEdit*>(BuildControl(def, &window));
        window.resize(box->size());
        const qreal designed = box->font().pointSizeF();
        // The short number comes both before and after the long one, so the designed font is
        // checked again once it has been restored.
        for (const QString& typed : {QStringLiteral("7"), QStringLiteral("12345678901234567"), QStringLiteral("8")}) {
            box->setText(typed);
            // The strategy is a bit mask and this flag is not bit 1, so the result is turned into
            // a bool before the comparison. A face that does not allow unshaped text must not have
            // the flag.
            EXPECT_EQ(bool(box->font().styleStrategy() & QFont::PreferNoShaping), UnshapedTextBoxes(face))
                << typed.toStdString() << (face == Face::Gothic ? " in Gothic" : " in Mincho");
            // Only the 17-digit text is longer than 10 characters, so it alone must shrink, and
            // "8" must be back at full size.
            EXPECT_EQ(box->font().pointSizeF() < designed, typed.size() > 10) << typed.toStdString();
        }
    }
}

} // namespace
} // namespace sansu::test
