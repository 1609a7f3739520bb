// A Start over a sheet the pupil had begun can be taken back for a while: the
// notice below Start offers the sheet back, Shift+Tab from where the Start
// leaves the keyboard reaches its button, and the sheet comes back as it stood
// (problems, answers, every label, the stopwatch). A Start over an empty or a
// graded sheet offers nothing.
#include "support/program_fixture.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"
#include "frame/fit_label.h"
#include "frame/start_undo.h"
#include "frame/undo_offer.h"
#include "sheet/sheet_model.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace sansu::test {
namespace {

// Everything a sheet drew, problem by problem: a Start that is taken back
// gives back exactly this.
std::vector<std::u16string> Drawn(const Sheet& sheet)
{
    std::vector<std::u16string> drawn;
    for (const Problem& p : sheet.problems) {
        std::u16string line = p.title + (p.posed ? u" posed:" : u" unposed:");
        for (const Piece& piece : p.pieces)
            line += u" [" + piece.text + u"|" + piece.numerator + u"|" + piece.denominator + u"]";
        for (const Answer& a : p.answers)
            line += u" =" + a.expected;
        drawn.push_back(std::move(line));
    }
    return drawn;
}

// What the window shows: every answer box and every label the frame fills.
QStringList Shown(QWidget* form)
{
    QStringList shown;
    for (AnswerBox* box : form->findChildren<AnswerBox*>())
        shown << box->objectName() + QLatin1Char('=') + box->text();
    for (FitLabel* label : form->findChildren<FitLabel*>())
        shown << label->objectName() + QLatin1Char('=') + label->text();
    return shown;
}

class StartUndoTest : public ProgramFixture {
protected:
    DrillForm* openDrill(const QString& name)
    {
        auto* f = qobject_cast<DrillForm*>(open(name));
        if (f) {
            activate(f);
            settle();
        }
        return f;
    }

    static UndoOffer* offerOf(DrillForm* f) { return f->findChild<UndoOffer*>(); }
    static bool offered(DrillForm* f)
    {
        UndoOffer* offer = offerOf(f);
        return offer && offer->isVisible() && f->findChild<StartUndo*>()->offered();
    }
    static QString announced(DrillForm* f)
    {
        auto* voice = f->findChild<QLabel*>(QStringLiteral("sansuVoice"));
        return voice ? voice->accessibleName() : QString();
    }
    // Starts, asks the first box (Form16 asks a box when it is clicked) and types into it.
    static void startAndBegin(DrillForm* f)
    {
        click(f, "Command1");
        QWidget* first = QApplication::focusWidget();
        QTest::mouseClick(first, Qt::LeftButton);
        QTest::keyClicks(first, QStringLiteral("7"));
    }
};

// In every drill whose Start can be pressed on a sheet being answered (the
// story offers Start only once its five questions are graded).
TEST_F(StartUndoTest, EveryDrillGivesBackTheSheetItsStartDrewOver)
{
    for (const QString& name : program.registry().names()) {
        if (name == QLatin1String("Form13"))
            continue;
        DrillForm* f = openDrill(name);
        if (!f || !f->sheetModel())
            continue;
        SCOPED_TRACE(name.toStdString());
        // The second Start draws other problems than the first.
        random.fillWith(0.25f);
        startAndBegin(f);
        for (int i = 0; i < 3; ++i)
            f->tick();
        const std::vector<std::u16string> drawn = Drawn(f->sheetModel()->sheet());
        const QStringList shown = Shown(f);
        QWidget* first = QApplication::focusWidget();

        random.fillWith(0.75f);
        click(f, "Command1");
        EXPECT_NE(Drawn(f->sheetModel()->sheet()), drawn);
        EXPECT_TRUE(offered(f));
        EXPECT_EQ(announced(f), UndoOffer::spokenText());
        EXPECT_EQ(f->elapsedSeconds(), 0);
        f->tick();
        // One key from where the Start leaves the keyboard reaches the offer.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_NE(offerOf(f), nullptr);
        QPushButton* back = offerOf(f)->button();
        ASSERT_EQ(QApplication::focusWidget(), back);
        QTest::keyClick(back, Qt::Key_Space);

        EXPECT_FALSE(offered(f));
        EXPECT_EQ(Drawn(f->sheetModel()->sheet()), drawn);
        EXPECT_EQ(Shown(f), shown);
        EXPECT_EQ(f->elapsedSeconds(), 3);
        EXPECT_TRUE(f->stopwatchRunning());
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(announced(f), UndoOffer::takenBackText());
        program.registry().closeAll();
        settle();
    }
}

TEST_F(StartUndoTest, TheOfferIsGoneWhenItsTimeIsOverOrTheNewSheetIsGraded)
{
    for (const bool graded : {false, true}) {
        DrillForm* f = openDrill(QStringLiteral("Form3"));
        ASSERT_NE(f, nullptr);
        startAndBegin(f);
        click(f, "Command1");
        ASSERT_TRUE(offered(f));
        auto* timer = offerOf(f)->findChild<QTimer*>();
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(std::chrono::milliseconds(timer->interval()), UndoOffer::kShownFor);
        const std::vector<std::u16string> drawn = Drawn(f->sheetModel()->sheet());
        if (graded)
            click(f, "Command3");
        else
            QMetaObject::invokeMethod(timer, "timeout");
        EXPECT_FALSE(offered(f)) << "graded: " << graded;
        EXPECT_FALSE(offerOf(f)->isVisible());
        // Nothing is given back any more.
        f->findChild<StartUndo*>()->takeBack();
        EXPECT_EQ(Drawn(f->sheetModel()->sheet()), drawn);
        program.registry().closeAll();
        settle();
    }
}

struct NoOfferCase {
    const char* name;
    const char* typed; // typed into the first box after the first Start
    bool grade;        // Grade before the second Start
};

constexpr NoOfferCase kNoOffer[] = {
    {"EmptySheet", "", false},
    {"OnlyBlanksTyped", "   ", false},
    {"GradedSheet", "7", true},
};

class StartOverTest : public StartUndoTest, public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(StartOverTest, AStartOverAnEmptyOrGradedSheetOffersNothing)
{
    const NoOfferCase& c = GetParam();
    for (const char* name : {"Form3", "Form15"}) {
        DrillForm* f = openDrill(QLatin1String(name));
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(name);
        click(f, "Command1");
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.typed));
        if (c.grade)
            click(f, "Command3");
        const QString before = announced(f);
        click(f, "Command1");
        EXPECT_FALSE(offered(f));
        EXPECT_EQ(announced(f), before) << "nothing announced";
        program.registry().closeAll();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, StartOverTest, ::testing::ValuesIn(kNoOffer),
                         [](const ::testing::TestParamInfo<NoOfferCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace sansu::test
