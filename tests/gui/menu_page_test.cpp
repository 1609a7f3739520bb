// The two menu pages: what their buttons open, that an open window is only
// brought forward, that the pages never hide each other, "やめる", and that
// the page is laid out so that every text can be read over the background.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"
#include "frame/twips.h"
#include "shell/menu_page.h"
#include "shell/title_show.h"

#include <QSignalSpy>

namespace sansu::test {
namespace {

// One row of the table: pressing Command1(button) on the window page must open the window opens.
struct TopicCase {
    const char* page;
    int button;
    const char* opens;
};

// Which window each button Command1(k) of each page opens.
constexpr TopicCase kTopics[] = {
    {"Form1", 0, "Form2"},  {"Form1", 1, "Form3"},  {"Form1", 2, "Form4"},  {"Form1", 3, "Form5"},
    {"Form1", 4, "Form6"},  {"Form1", 5, "Form7"},  {"Form1", 6, "Form8"},  {"Form1", 7, "Form9"},
    {"Form1", 8, "Form18"}, {"Form2", 0, "Form10"}, {"Form2", 1, "Form11"}, {"Form2", 2, "Form12"},
    {"Form2", 3, "Form13"}, {"Form2", 4, "Form14"}, {"Form2", 5, "Form15"}, {"Form2", 6, "Form16"},
    {"Form2", 7, "Form17"}, {"Form2", 8, "Form1"},
};

class MenuPageTest : public ProgramFixture {
protected:
    // Windows not built yet get a plain stand-in, so that every button can
    // be checked; windows the program knows are left as they are.
    void standInForMissingWindows()
    {
        for (const TopicCase& t : kTopics) {
            const QString name = QString::fromLatin1(t.opens);
            // add() is called only for names the registry does not know, so the real windows keep
            // their own factories.
            if (!program.registry().knows(name))
                program.registry().add({name, [name](DrillContext&) {
                                            auto* w = new QWidget;
                                            // The test compares the object name of the opened
                                            // window with the table, so the plain widget has to
                                            // carry it too.
                                            w->setObjectName(name);
                                            return w;
                                        }});
        }
    }
};

TEST_F(MenuPageTest, EveryTopicButtonOpensItsWindowAndThePageStays)
{
    standInForMissingWindows();
    for (const TopicCase& t : kTopics) {
        // The page is opened anew in each pass, since closeAll at the end of the pass before has
        // closed it along with the window it opened.
        QWidget* page = open(QString::fromLatin1(t.page));
        click(page, ArrayName("Command1", t.button));
        settle();
        QWidget* opened = window(QString::fromLatin1(t.opens));
        ASSERT_NE(opened, nullptr) << t.page << " Command1(" << t.button << ")";
        EXPECT_EQ(opened->objectName(), QString::fromLatin1(t.opens));
        EXPECT_TRUE(opened->isVisible()) << t.opens;
        EXPECT_TRUE(page->isVisible()) << t.page << " was hidden by " << t.opens;
        program.registry().closeAll();
        settle();
    }
}

TEST_F(MenuPageTest, PressingATopicAgainBringsTheOpenDrillForwardUntouched)
{
    QWidget* form1 = open("Form1");
    click(form1, "Command1(1)");
    auto* drill = qobject_cast<DrillForm*>(window("Form3"));
    ASSERT_NE(drill, nullptr);
    // Steps of 5 modulo 19 give 0, 5, 10, 15, 1 and so on, always within the range 0 to 18. The
    // first 19 draws all differ, and from i = 19 the sequence repeats.
    for (int i = 0; i < 28; ++i)
        random.push((i * 5) % 19, 19);
    click(drill, "Command1");
    // The stopwatch is advanced by hand: two ticks make the two seconds expected at the end,
    // without waiting for real time.
    drill->tick();
    drill->tick();
    type(drill, "Text1(0)", "12");
    // The label texts are recorded after Start and the ticks, so a new set of questions or a
    // changed display would show up in the comparison. findChildren walks the same children in the
    // same order both times, so the lists can be compared directly.
    QStringList shown;
    for (const QLabel* label : drill->findChildren<QLabel*>())
        shown << label->text();
    // The seed count is taken after Start; if it rises when the topic is pressed again, the drill
    // has been set up anew.
    const int seeds = random.seeds;

    click(form1, "Command1(1)");
    settle();
    EXPECT_EQ(window("Form3"), drill);
    EXPECT_EQ(random.seeds, seeds) << "the drill was loaded again";
    QStringList after;
    for (const QLabel* label : drill->findChildren<QLabel*>())
        after << label->text();
    EXPECT_EQ(after, shown);
    EXPECT_EQ(text(drill, "Text1(0)"), "12");
    EXPECT_TRUE(drill->stopwatchRunning());
    EXPECT_EQ(drill->elapsedSeconds(), 2);
}

TEST_F(MenuPageTest, NextAndBackBringTheOtherPageForwardAndHideNeither)
{
    QWidget* form1 = open("Form1");
    click(form1, "Command1(0)");
    QWidget* form2 = window("Form2");
    ASSERT_NE(form2, nullptr);
    // Going round twice also covers pressing each button when both pages are already open. The
    // pointers must stay the same, so neither page is closed and rebuilt on the way.
    for (int round = 0; round < 2; ++round) {
        click(form2, "Command1(8)");
        settle();
        EXPECT_EQ(window("Form1"), form1);
        click(form1, "Command1(0)");
        settle();
        EXPECT_EQ(window("Form2"), form2);
        EXPECT_TRUE(form1->isVisible());
        EXPECT_TRUE(form2->isVisible());
    }
}

// The parameter is the name of the page whose Command3 is pressed, so quitting is tried from both
// pages with the same windows open.
class QuitTest : public MenuPageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuitTest, ClosesEveryWindowVisibleOrHiddenAndEndsTheProgram)
{
    // A hidden sign-in window is easily missed by code that closes only what can be seen, so it is
    // part of the setup.
    open("frmLogin")->hide();
    open("Form1");
    open("Form2");
    auto* drill = qobject_cast<DrillForm*>(open("Form3"));
    ASSERT_NE(drill, nullptr);
    // The drill is started so that quitting is also tried while a stopwatch runs.
    click(drill, "Command1");
    ASSERT_TRUE(drill->stopwatchRunning());
    click(window(GetParam()), "Command3");
    settle();
    EXPECT_TRUE(program.hasFinished());
    for (const char* name : {"frmLogin", "Form1", "Form2", "Form3"})
        EXPECT_EQ(window(name), nullptr) << name << " is still open";
    // This asks Qt and not the registry, so it also catches a visible window that the registry
    // does not list.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString() << " is still visible";
}

// The generator uses the page name as the test's suffix, so a failure reads as Form1 or Form2 and
// not as an index. Such a name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothPages, QuitTest, ::testing::Values("Form1", "Form2"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MenuPageTest, TheBackgroundFillsThePageUnderTransparentReadableTexts)
{
    for (const char* name : {"Form1", "Form2"}) {
        QWidget* page = open(name);
        auto* background = find<QLabel>(page, "Image1");
        ASSERT_NE(background, nullptr);
        EXPECT_FALSE(background->pixmap().isNull());
        // The picture may be larger than the page, but it must not leave a strip uncovered.
        EXPECT_TRUE(background->geometry().contains(page->rect())) << name;
        // Qt draws sibling widgets in the order of the children list, so the one at index 0 lies
        // beneath the rest.
        EXPECT_EQ(page->children().indexOf(background), 0) << "Image1 must lie under everything";

        QList<QWidget*> placed;
        for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // Picture labels are left out: the background overlaps every text by design and would
            // fail the overlap check below.
            if (!label->pixmap().isNull())
                continue;
            const QString id = label->objectName();
            EXPECT_FALSE(label->autoFillBackground()) << name << " " << id.toStdString() << " is opaque";
            // heightForWidth gives the height the wrapped text needs at the label's present width;
            // a smaller label would cut off its last lines.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << name << " " << id.toStdString() << " does not fit its text";
            EXPECT_TRUE(page->rect().contains(label->geometry())) << name << " " << id.toStdString();
            placed << label;
        }
        for (QPushButton* button : page->findChildren<QPushButton*>())
            placed << button;
        // Starting j at i + 1 compares each pair once and never a control with itself. Texts and
        // buttons share one list, so a text lying over a button is caught as well.
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                    << name << " " << placed[i]->objectName().toStdString() << " overlaps "
                    << placed[j]->objectName().toStdString();
    }
}

TEST_F(MenuPageTest, TheShowPicturesWaitOutsideTheFirstPage)
{
    QWidget* form1 = open("Form1");
    for (const char* name : {"Image2", "Image3", "Image4", "Image5"}) {
        auto* picture = find<QLabel>(form1, name);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull()) << name;
        EXPECT_EQ(picture->size(), QSize(Twips(480), Twips(480))) << name;
        // Image2 reaches 15 twips into the page, where its picture is clear.
        EXPECT_LE(picture->geometry().intersected(form1->rect()).width(), Twips(15)) << name << " is in sight";
    }
    EXPECT_EQ(open("Form2")->findChild<QWidget*>("Image2"), nullptr);
}

TEST_F(MenuPageTest, OnlyTheFreeBackgroundOfTheFirstPagePlaysTheTitleShow)
{
    auto* form1 = qobject_cast<MenuPage*>(open("Form1"));
    ASSERT_NE(form1, nullptr);
    auto* show = form1->findChild<TitleShow*>();
    ASSERT_NE(show, nullptr);
    // With the instant pace the show is over by the time the click returns, so the signal count
    // can be read at once.
    show->setPace(ShowPace::instant());
    // The spy has to be connected before the first click, since it records only signals sent after
    // that.
    QSignalSpy played(show, &TitleShow::finished);
    // A click on a text lying over the background must not start the show, so the count stays at 0
    // and the next click alone accounts for the 1.
    QTest::mouseClick(find(form1, "Label4(0)"), Qt::LeftButton);
    EXPECT_EQ(played.count(), 0);
    // The point is given in Image1's own coordinates, converted from twips to the pixels that
    // mouseClick expects.
    QTest::mouseClick(find(form1, "Image1"), Qt::LeftButton, {}, QPoint(Twips(8000), Twips(6600)));
    EXPECT_EQ(played.count(), 1);
    EXPECT_EQ(open("Form2")->findChild<TitleShow*>(), nullptr);
}

} // namespace
} // namespace sansu::test
