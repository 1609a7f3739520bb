// The way into the program and the menu hub, through the real windows:
// splash, sign-in dialog, the two menu pages and the end of the program.
#include "support/program_fixture.h"

#include "frame/control_def.h"
#include "frame/drill_form.h"
#include "frame/fit_label.h"
#include "frame/fonts.h"
#include "frame/twips.h"
#include "support/test_login_password.h"
#include "shell/login_form.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QFrame>
#include <QKeySequence>
#include <QPointer>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace sansu::test {
namespace {

// The sign-in dialog stays loaded after it hides, so the number of top-level widgets tells nothing
// about what is on screen; each one is asked whether it is visible.
bool AnyWindowVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

class ShellTest : public ProgramFixture {
protected:
    // Starts the program and clicks the splash's free frame surface.
    LoginForm* startAndClickSplash()
    {
        program.start();
        QWidget* frame = find(window("frmSplash"), "Frame1");
        const QPoint free(Twips(200), Twips(3800)); // below the prompt, left of the logo
        // Clicks on the labels and the logo do nothing, so the point must hit the frame itself.
        // This is an EXPECT because googletest's ASSERT macros return without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_EQ(frame->childAt(free), nullptr);
        QTest::mouseClick(frame, Qt::LeftButton, {}, free);
        settle();
        // Null when no sign-in window came up, so callers assert on the result before they use it.
        return qobject_cast<LoginForm*>(window("frmLogin"));
    }

    // Opens the sign-in dialog with a refusal that only counts, so that no
    // modal box waits for a click, and waits before refusals that are only
    // noted: they end at once, or when the test lets them (holdWaits).
    LoginForm* openLogin()
    {
        auto* login = open<LoginForm>("frmLogin");
        login->showRefusal = [this](QWidget*) { ++refusals; };
        login->wait = [this](std::chrono::milliseconds delay, std::function<void()> then) {
            waits.push_back(delay);
            if (holdWaits)
                held.push_back(std::move(then));
            else
                then();
        };
        return login;
    }
    void endHeldWaits()
    {
        for (auto& then : std::exchange(held, {}))
            then();
        settle();
    }

    int refusals = 0;
    std::vector<std::chrono::milliseconds> waits;
    bool holdWaits = false;
    std::vector<std::function<void()>> held;
};

TEST_F(ShellTest, SplashShowsTheVersionAndTitleInsideItsFrame)
{
    program.start();
    QWidget* splash = window("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(text(splash, "lblVersion"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
    EXPECT_EQ(text(splash, "lblProductName"), QStringLiteral("６年生の算数"));
    // rect() starts at (0, 0) and geometry() is relative to the parent, so the two compare
    // correctly for direct children of the frame.
    const QRect frame = find(splash, "Frame1")->rect();
    for (const char* name : {"lblVersion", "lblProductName", "imgLogo", "lblCompanyProduct"})
        EXPECT_TRUE(frame.contains(find(splash, name)->geometry())) << name;
    // A label without a picture still has a geometry and would pass the loop above.
    EXPECT_FALSE(find<QLabel>(splash, "imgLogo")->pixmap().isNull());
}

TEST_F(ShellTest, ClickOnTheFreeSplashSurfaceOpensTheSignInAndClosesTheSplash)
{
    LoginForm* login = startAndClickSplash();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(window("frmSplash"), nullptr);
    // topLevelWidgets() lists hidden windows as well, so a splash that was only hidden fails here.
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmSplash")) << "the splash is deleted, with its pixels and pictures";
    EXPECT_FALSE(program.hasFinished());
}

TEST_F(ShellTest, ClickOnASplashLabelOrTheLogoDoesNothing)
{
    program.start();
    // QPointer turns null when the splash is deleted, so the check after each click never reads a
    // dead object.
    const QPointer<QWidget> splash = window("frmSplash");
    for (const char* name : {"imgLogo", "lblProductName", "lblVersion", "lblCompanyProduct", "Label1"}) {
        QWidget* control = find(splash, name);
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        settle();
        EXPECT_EQ(window("frmLogin"), nullptr) << name;
        // Stops the test here, because the next round looks up its control in the splash.
        ASSERT_TRUE(splash && splash->isVisible()) << "a click on " << name << " closed the splash";
    }
}

// What one key does to the splash. With both flags false the key leaves it open, as Shift does; no
// case sets both.
struct KeyCase {
    Qt::Key key;
    bool ends;
    bool signsIn = false; // the key is the keyboard's click on the frame
};

class SplashKeyTest : public ShellTest, public ::testing::WithParamInterface<KeyCase> {};

// Googletest accepts only letters, digits and underscores in these names, and each must differ.
// Return and Enter give different texts, so both can be in the list.
std::string KeyName(const ::testing::TestParamInfo<KeyCase>& info)
{
    return QKeySequence(info.param.key).toString().toStdString();
}

TEST_P(SplashKeyTest, EnterAndSpaceSignInAndAnyOtherKeyThatTypesACharacterEndsTheProgram)
{
    program.start();
    QTest::keyClick(window("frmSplash"), GetParam().key);
    settle();
    EXPECT_EQ(program.hasFinished(), GetParam().ends);
    EXPECT_EQ(AnyWindowVisible(), !GetParam().ends);
    QWidget* login = window("frmLogin");
    EXPECT_EQ(login && login->isVisible(), GetParam().signsIn);
    // The splash survives only a key that does neither: Shift gives true && true, A fails on the
    // first half and Return on the second.
    EXPECT_EQ(window("frmSplash") != nullptr, !GetParam().ends && !GetParam().signsIn);
}

INSTANTIATE_TEST_SUITE_P(Keys, SplashKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_A, true}, KeyCase{Qt::Key_Return, false, true},
                                           KeyCase{Qt::Key_Enter, false, true}, KeyCase{Qt::Key_Escape, true},
                                           KeyCase{Qt::Key_Backspace, true}, KeyCase{Qt::Key_Space, false, true},
                                           KeyCase{Qt::Key_Shift, false}),
                         KeyName);

class UserNameTest : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UserNameTest, TheRightPasswordOpensTheFirstMenuPageWhateverTheUserName)
{
    // The password is a build setting, empty unless a school sets one.
    LoginForm* login = openLogin();
    type(login, "txtUserName", QString::fromLatin1(GetParam()));
    type(login, "txtPassword", TestLoginPassword());
    click(login, "cmdOK");
    settle();
    EXPECT_EQ(refusals, 0);
    EXPECT_TRUE(login->loginSucceeded());
    EXPECT_TRUE(login->isHidden());
    EXPECT_EQ(window("frmLogin"), login) << "the dialog stays loaded";
    EXPECT_EQ(login->windowHandle(), nullptr) << "but gives back its window and its pixels";
    ASSERT_NE(window("Form1"), nullptr);
    EXPECT_TRUE(window("Form1")->isVisible());
    EXPECT_FALSE(program.hasFinished());
}

// Named by index, since an empty string and a space cannot be part of a test name: Name0, Name1,
// Name2.
INSTANTIATE_TEST_SUITE_P(Names, UserNameTest, ::testing::Values("", "taro", " "),
                         [](const auto& info) { return "Name" + std::to_string(info.index); });

TEST_F(ShellTest, TheHiddenDialogKeepsNoPasswordAfterSigningIn)
{
    LoginForm* login = openLogin();
    // Replaces the password check, so the test does not depend on the build's setting. The
    // password has to be non-empty, or the empty box at the end would prove nothing.
    login->acceptsPassword = [](const QString& typed) { return typed == QStringLiteral("ひみつ)\"x"); };
    type(login, "txtPassword", QStringLiteral("ひみつ)\"x"));
    click(login, "cmdOK");
    settle();
    EXPECT_EQ(refusals, 0);
    ASSERT_TRUE(login->loginSucceeded());
    EXPECT_TRUE(login->isHidden());
    EXPECT_EQ(find<QLineEdit>(login, "txtPassword")->text(), QString());
}

TEST_F(ShellTest, AWrongPasswordIsRefusedAndSelectedForRetyping)
{
    LoginForm* login = openLogin();
    auto* password = find<QLineEdit>(login, "txtPassword");
    // Neither text may be the password the build was given, or the refusals expected below do not
    // come.
    for (const QString& typed : {QStringLiteral(" "), QStringLiteral("abc")}) {
        type(login, "txtPassword", typed);
        EXPECT_EQ(password->displayText(), QString(typed.size(), QLatin1Char('*')));
        // Takes the focus off the password box first, so that finding it there afterwards shows
        // that the refusal moved it back.
        find(login, "txtUserName")->setFocus();
        const int before = refusals;
        click(login, "cmdOK");
        settle();
        EXPECT_EQ(refusals, before + 1);
        EXPECT_EQ(window("Form1"), nullptr);
        EXPECT_TRUE(login->isVisible());
        EXPECT_FALSE(login->loginSucceeded());
        EXPECT_EQ(login->focusWidget(), password);
        EXPECT_EQ(password->selectionStart(), 0);
        EXPECT_EQ(password->selectedText(), typed);
    }
    // Typing replaces the selected wrong password.
    QTest::keyClicks(password, "z");
    EXPECT_EQ(password->text(), "z");
}

TEST_F(ShellTest, EachWrongPasswordInARowWaitsTwiceAsLongBeforeItsRefusalAndTheRightOneSignsInAtOnce)
{
    using std::chrono::seconds;
    LoginForm* login = openLogin();
    const struct {
        const char* typed;
        std::chrono::milliseconds wait;
    } wrong[] = {{"a", seconds(1)}, {" ", seconds(2)}, {"abc", seconds(4)}, {"ひみつ", seconds(8)},
                 {"x", seconds(16)}, {"y", seconds(30)}, {"z", seconds(30)}};
    for (const auto& w : wrong) {
        const QString typed = QString::fromUtf8(w.typed);
        ASSERT_NE(typed, TestLoginPassword());
        type(login, "txtPassword", typed);
        click(login, "cmdOK");
        settle();
        ASSERT_FALSE(waits.empty());
        EXPECT_EQ(waits.back(), w.wait) << w.typed;
    }
    EXPECT_EQ(refusals, std::size(wrong));
    EXPECT_EQ(waits.size(), std::size(wrong));
    // Nothing waits before the right password, however many wrong ones came before it.
    type(login, "txtPassword", TestLoginPassword());
    click(login, "cmdOK");
    settle();
    EXPECT_EQ(waits.size(), std::size(wrong));
    EXPECT_EQ(refusals, std::size(wrong));
    EXPECT_TRUE(login->loginSucceeded());
    ASSERT_NE(window("Form1"), nullptr);
}

TEST_F(ShellTest, WhileAWrongPasswordWaitsForItsRefusalTheDialogWorksButTriesNothing)
{
    holdWaits = true;
    LoginForm* login = openLogin();
    auto* password = find<QLineEdit>(login, "txtPassword");
    type(login, "txtPassword", QStringLiteral("abc"));
    click(login, "cmdOK");
    settle();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(refusals, 0) << "refused only when the wait is over";
    // The box takes typing, but OK and Enter try nothing until the refusal:
    // not even the right password.
    type(login, "txtPassword", TestLoginPassword());
    click(login, "cmdOK");
    QTest::keyClick(password, Qt::Key_Return);
    settle();
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_EQ(window("Form1"), nullptr);
    EXPECT_FALSE(login->loginSucceeded());
    endHeldWaits();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(login->focusWidget(), password);
    EXPECT_EQ(password->selectedText(), TestLoginPassword());
    // Now it is tried.
    click(login, "cmdOK");
    settle();
    EXPECT_TRUE(login->loginSucceeded());
    EXPECT_EQ(refusals, 1);
}

TEST_F(ShellTest, CancelWhileAWrongPasswordWaitsShowsNoRefusal)
{
    holdWaits = true;
    LoginForm* login = openLogin();
    type(login, "txtPassword", QStringLiteral("abc"));
    click(login, "cmdOK");
    click(login, "cmdCancel");
    settle();
    endHeldWaits();
    EXPECT_EQ(refusals, 0);
    EXPECT_TRUE(login->isHidden());
    EXPECT_FALSE(login->loginSucceeded());
}

TEST_F(ShellTest, TheWaitBeforeARefusalDoesNotHoldUpTheDialog)
{
    // The dialog's own wait, a timer.
    auto* login = open<LoginForm>("frmLogin");
    login->showRefusal = [this](QWidget*) { ++refusals; };
    type(login, "txtPassword", QStringLiteral("abc"));
    click(login, "cmdOK");
    EXPECT_EQ(refusals, 0) << "OK came back before the wait was over";
    QTest::keyClicks(find(login, "txtPassword"), "d");
    EXPECT_EQ(find<QLineEdit>(login, "txtPassword")->text(), QStringLiteral("abcd"));
    click(login, "cmdCancel");
}

// The sign-in captions show their access keys as underlined letters, never
// as "(&U)", and the keys move to the boxes.
TEST_F(ShellTest, TheAccessKeysAreUnderlinedLettersThatMoveToTheirBoxes)
{
    LoginForm* login = openLogin();
    login->show();
    // Qt delivers shortcuts to the active window only, and QApplication::focusWidget() is null
    // without one.
    activate(login);
    const struct {
        const char* label;
        QString shown;
        QChar key;
        const char* box;
    } keys[] = {
        {"lblLabels(0)", QStringLiteral("ﾕｰｻﾞｰ名(U):"), u'U', "txtUserName"},
        {"lblLabels(1)", QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(P):"), u'P', "txtPassword"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.label);
        auto* label = find<FitLabel>(login, k.label);
        ASSERT_NE(label, nullptr);
        const TextFit fit = label->fit();
        EXPECT_EQ(fit.lines, QStringList{k.shown});
        // A line of ink just below the key letter, across most of its width.
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        // On a transparent ground the alpha value alone tells ink from background, whatever the
        // text colour.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            label->drawText(painter);
        }
        const QFontMetricsF fm(fit.font);
        const QPointF origin = LineOrigins(fit.lines, fit.font, label->textRoom().size(), label->alignment())[0]
            + label->textRoom().topLeft() + fit.shift;
        // The letter's columns run from the width of the text before it to the width including it.
        // For U the index is 7, so the prefixes are 7 and 8 characters long.
        const qsizetype at = k.shown.indexOf(k.key);
        // Both edges round inwards, which keeps the ink of the brackets beside the letter out of
        // the count.
        const int left = qCeil(origin.x() + fm.horizontalAdvance(k.shown.left(at)));
        const int right = qFloor(origin.x() + fm.horizontalAdvance(k.shown.left(at + 1))) - 1;
        int longest = 0;
        // Starts one row below the baseline, so the foot of the letter is not taken for the line.
        // The inked pixels of each row are counted, and the fullest row wins.
        for (int y = qRound(origin.y()) + 1; y < image.height(); ++y) {
            int run = 0;
            for (int x = left; x <= right; ++x)
                run += qAlpha(image.pixel(x, y)) > 128;
            longest = std::max(longest, run);
        }
        // Three quarters in whole numbers: a letter 8 columns wide needs 6 inked pixels, one 7
        // wide needs 5.
        EXPECT_GE(longest, (right - left + 1) * 3 / 4) << "no line under " << QString(k.key).toStdString();

        QTest::keyClick(login, k.key.toLatin1(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), find(login, k.box));
    }
}

TEST_F(ShellTest, EnterActsAsOk)
{
    LoginForm* login = openLogin();
    type(login, "txtPassword", " ");
    QTest::keyClick(find(login, "txtPassword"), Qt::Key_Return);
    settle();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(window("Form1"), nullptr);

    type(login, "txtPassword", TestLoginPassword());
    QTest::keyClick(find(login, "txtPassword"), Qt::Key_Return);
    settle();
    // Still 1, so the second Enter was accepted and not refused again.
    EXPECT_EQ(refusals, 1);
    ASSERT_NE(window("Form1"), nullptr);
    EXPECT_TRUE(login->isHidden());
}

TEST_F(ShellTest, EscActsAsCancelAndTheProgramEndsWithNothingVisible)
{
    LoginForm* login = startAndClickSplash();
    ASSERT_NE(login, nullptr);
    QTest::keyClick(find(login, "txtPassword"), Qt::Key_Escape);
    settle();
    // Cancel hides the dialog without deleting it, so the pointer can still be read here.
    EXPECT_TRUE(login->isHidden());
    EXPECT_FALSE(login->loginSucceeded());
    EXPECT_EQ(window("Form1"), nullptr);
    EXPECT_TRUE(program.hasFinished());
}

TEST_F(ShellTest, TheSignInCloseBoxEndsTheProgram)
{
    LoginForm* login = startAndClickSplash();
    ASSERT_NE(login, nullptr);
    login->close();
    settle();
    // Looked up by name, not through the pointer, because closing may have deleted the dialog.
    EXPECT_EQ(window("frmLogin"), nullptr);
    EXPECT_TRUE(program.hasFinished());
}

TEST_F(ShellTest, TheDesignFontsResolveToDistinctJapaneseFaces)
{
    // QFontInfo reports the face really in use, while QFont::family() repeats the one asked for; a
    // missing face would show up here as its substitute.
    const QFontInfo gothic(DesignFont(Face::Gothic, 9, true));
    const QFontInfo mincho(DesignFont(Face::Mincho, 9, false));
    // The program's own copies of the faces, which the build makes.
    EXPECT_EQ(gothic.family(), kOwnGothicFamily);
    EXPECT_EQ(mincho.family(), kOwnMinchoFamily);
    // Bold Mincho comes from a family of its own, not from the regular Mincho one.
    EXPECT_EQ(QFontInfo(DesignFont(Face::Mincho, 9, true)).family(), kOwnSerifFamily);
    // The menu texts use them too.
    QWidget* form1 = open("Form1");
    EXPECT_EQ(QFontInfo(find(form1, "Label4(0)")->font()).family(), kOwnGothicFamily);
}

} // namespace
} // namespace sansu::test
