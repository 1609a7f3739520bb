// A pupil without a mouse: from the splash through the sign-in to every
// drill, each opened from its menu page, a level chosen with the arrow keys,
// Start, every answer filled in, Grade, End and back on the menu. Only key
// events, sent where the keyboard focus is; the window system's part (a new
// window becomes the active one) is played by the test.
#include "support/program_fixture.h"
#include "support/test_login_password.h"

#include "frame/answer_box.h"
#include "frame/drill_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace sansu::test {
namespace {

class KeyboardWalkTest : public ProgramFixture {
protected:
    // The window the keys go to, once the window system has made it active.
    QWidget* activeWindow(const QString& name)
    {
        QWidget* w = window(name);
        if (!w || !w->isVisible())
            return nullptr;
        if (QApplication::activeWindow() != w)
            activate(w);
        return w;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* to = focused() ? focused() : QApplication::activeWindow();
        ASSERT_NE(to, nullptr) << "no window takes the keys";
        QTest::keyClick(to, key, modifiers);
        settle();
    }

    static void typeText(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(focused(), c.toLatin1());
    }

    // Tab until the control named `name` has the focus.
    static bool tabTo(const QString& name)
    {
        for (int i = 0; i < 300; ++i) {
            if (focused() && focused()->objectName() == name)
                return true;
            press(Qt::Key_Tab);
        }
        return false;
    }

    void signIn()
    {
        program.start();
        ASSERT_NE(activeWindow("frmSplash"), nullptr);
        press(Qt::Key_Return);
        ASSERT_NE(activeWindow("frmLogin"), nullptr);
        ASSERT_TRUE(tabTo("txtPassword"));
        typeText(TestLoginPassword());
        press(Qt::Key_Return);
        ASSERT_NE(activeWindow("Form1"), nullptr);
    }

    // In an open drill: a level with the arrows, Start, an answer in every
    // box, Grade, End.
    void walkDrill(DrillForm* f)
    {
        ASSERT_EQ(focused(), f->findChild<QWidget*>(QStringLiteral("Command1"))) << "the drill opens at Start";
        if (f->hasLevel()) {
            press(Qt::Key_Tab);
            ASSERT_TRUE(qobject_cast<QRadioButton*>(focused())) << "Tab from Start reaches the level";
            press(Qt::Key_Down);
            EXPECT_EQ(f->level(), 2);
            press(Qt::Key_Tab, Qt::ShiftModifier);
        }
        ASSERT_EQ(focused()->objectName(), "Command1");
        press(Qt::Key_Space);
        ASSERT_TRUE(f->started());
        ASSERT_TRUE(qobject_cast<AnswerBox*>(focused())) << "Start leads to the first answer";

        if (f->objectName() == QLatin1String("Form13")) {
            // The story asks its questions one at a time: Enter grades, Enter asks the next.
            for (int question = 0; question < 5; ++question) {
                typeText(QStringLiteral("1"));
                press(Qt::Key_Return);
                EXPECT_FALSE(f->stopwatchRunning());
                press(Qt::Key_Return);
            }
        } else {
            // Back to the first box of the sheet, where Start left out a box Grade never reads.
            for (press(Qt::Key_Tab, Qt::ShiftModifier); qobject_cast<AnswerBox*>(focused());)
                press(Qt::Key_Tab, Qt::ShiftModifier);
            press(Qt::Key_Tab);
            int filled = 0;
            while (auto* box = qobject_cast<AnswerBox*>(focused())) {
                typeText(QStringLiteral("1"));
                EXPECT_EQ(box->text(), "1");
                ++filled;
                press(Qt::Key_Tab);
            }
            int answers = 0;
            for (const AnswerBox* box : f->findChildren<AnswerBox*>())
                answers += box->isVisibleTo(f) ? 1 : 0;
            EXPECT_EQ(filled, answers) << "every answer is filled in";
            ASSERT_EQ(focused()->objectName(), "Command3") << "the last answer leads to Grade";
            press(Qt::Key_Space);
            EXPECT_FALSE(f->stopwatchRunning());
            EXPECT_NE(focused()->objectName(), "Command2") << "Grade never leaves the pupil at End";
        }
        ASSERT_TRUE(tabTo("Command2"));
        press(Qt::Key_Return);
    }
};

TEST_F(KeyboardWalkTest, EveryDrillFromTheSplashWithTheKeyboardAlone)
{
    signIn();
    // Each menu page's drills, by the topic button that opens them.
    const struct {
        const char* page;
        const char* button;
        const char* drill;
    } kTopics[] = {
        {"Form1", "Command1(1)", "Form3"},  {"Form1", "Command1(2)", "Form4"},  {"Form1", "Command1(3)", "Form5"},
        {"Form1", "Command1(4)", "Form6"},  {"Form1", "Command1(5)", "Form7"},  {"Form1", "Command1(6)", "Form8"},
        {"Form1", "Command1(7)", "Form9"},  {"Form2", "Command1(0)", "Form10"}, {"Form2", "Command1(1)", "Form11"},
        {"Form2", "Command1(2)", "Form12"}, {"Form2", "Command1(3)", "Form13"}, {"Form2", "Command1(4)", "Form14"},
        {"Form2", "Command1(5)", "Form15"}, {"Form2", "Command1(6)", "Form16"}, {"Form2", "Command1(7)", "Form17"},
    };
    for (const auto& t : kTopics) {
        SCOPED_TRACE(t.drill);
        if (!activeWindow(QLatin1String(t.page))) {
            // The first page's つぎへ opens the second.
            ASSERT_NE(activeWindow("Form1"), nullptr);
            ASSERT_TRUE(tabTo("Command1(0)"));
            press(Qt::Key_Return);
            ASSERT_NE(activeWindow(QLatin1String(t.page)), nullptr);
        }
        ASSERT_TRUE(tabTo(QLatin1String(t.button)));
        press(Qt::Key_Return);
        auto* drill = qobject_cast<DrillForm*>(activeWindow(QLatin1String(t.drill)));
        ASSERT_NE(drill, nullptr);
        walkDrill(drill);
        EXPECT_EQ(window(QLatin1String(t.drill)), nullptr) << "End closes the drill";
        QWidget* menu = window(QLatin1String(t.page));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible()) << "back on the menu";
    }
}

} // namespace
} // namespace sansu::test
