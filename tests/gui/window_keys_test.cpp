// The keys of the windows beside the drills: in the records window Enter
// presses the button that has the focus, as Space does, and Escape closes the
// window; in the guide page (Form18) Escape closes it, as とじる does.
#include "support/program_fixture.h"
#include "support/test_login_password.h"

#include <QPointer>
#include <QTest>

namespace sansu::test {
namespace {

struct KeyCase {
    const char* name;
    const char* window; // "Records" or "Form18"
    const char* focus;  // the control that has the focus as the key is pressed
    Qt::Key key;
    bool closes;
};

constexpr KeyCase kKeys[] = {
    {"EnterOnCloseClosesTheRecords", "Records", "cmdClose", Qt::Key_Return, true},
    {"KeypadEnterOnCloseClosesTheRecords", "Records", "cmdClose", Qt::Key_Enter, true},
    {"EscapeInTheTableClosesTheRecords", "Records", "tblRecords", Qt::Key_Escape, true},
    {"EscapeOnCloseClosesTheRecords", "Records", "cmdClose", Qt::Key_Escape, true},
    {"EnterInTheTableLeavesTheRecordsOpen", "Records", "tblRecords", Qt::Key_Return, false},
    {"EscapeOnCloseClosesTheGuide", "Form18", "Command3", Qt::Key_Escape, true},
    {"EscapeOnPrintClosesTheGuide", "Form18", "Command6", Qt::Key_Escape, true},
};

class WindowKeysTest : public ProgramFixture, public ::testing::WithParamInterface<KeyCase> {
protected:
    QWidget* openWindow(const KeyCase& c)
    {
        if (QLatin1String(c.window) == QLatin1String("Form18"))
            return openFromMenu("Form1", "Command1(8)", "Form18");
        QWidget* login = open("frmLogin");
        type(login, "txtUserName", QStringLiteral("キーの テスト"));
        type(login, "txtPassword", TestLoginPassword());
        click(login, "cmdOK");
        settle();
        click(window("Form1"), "cmdRecords");
        QWidget* records = window("Records");
        if (records)
            runUntil([records] { return records->property("loaded").toBool(); }, 30000);
        return records;
    }
};

TEST_P(WindowKeysTest, TheKeyDoesWhatItsButtonDoes)
{
    const KeyCase& c = GetParam();
    QPointer<QWidget> w = openWindow(c);
    ASSERT_FALSE(w.isNull()) << c.window << " did not open";
    activate(w);
    QWidget* focus = find(w, QLatin1String(c.focus));
    focus->setFocus(Qt::OtherFocusReason);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, c.key);
    settle();
    EXPECT_EQ(w.isNull() || !w->isVisible(), c.closes);
    if (c.closes && QLatin1String(c.window) == QLatin1String("Form18")) {
        // As with とじる, the first menu page is in front again.
        EXPECT_EQ(QApplication::activeWindow(), window("Form1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeysTest, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace sansu::test
