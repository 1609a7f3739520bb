// みやすさ as a pupil uses it: reached from a menu page and used with the
// keyboard alone, every control named in kana; a choice of colours or of
// ふりがな shows at once in every window, a size says it comes with the
// next start; what
// a pupil chose is theirs at the next sign-in, on a machine that has
// meanwhile shown another pupil's choice; and what cannot be kept is said.
#include "support/frozen_folder.h"
#include "support/program_fixture.h"
#include "support/scoped_environment.h"
#include "support/test_login_password.h"

#include "frame/look.h"
#include "printer/page_recording.h"
#include "reading/furigana_setting.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "shell/look_settings.h"
#include "shell/notice.h"

#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace sansu::test {
namespace {

class LookWindowTest : public ProgramFixture {
protected:
    ~LookWindowTest() override
    {
        ShowColours(Colours::Plain);
        SetFuriganaShown(false);
    }

    // Records of the test's own: what its pupils choose is kept for no
    // other test. (The machine's settings file is the test process's own,
    // gui_main.cpp.)
    QTemporaryDir home_;
    ScopedEnvironment data_{"XDG_DATA_HOME", home_.path().toLocal8Bit()};

    static void signIn(Program& p, const QString& name)
    {
        QWidget* login = p.registry().showWindow(QStringLiteral("frmLogin"));
        type(login, QStringLiteral("txtUserName"), name);
        type(login, QStringLiteral("txtPassword"), TestLoginPassword());
        click(login, QStringLiteral("cmdOK"));
    }

    // The key pressed where the focus is now; the widget that has it then.
    static QWidget* press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();
        return QApplication::focusWidget();
    }

    // Until the signed-in pupil's look has been read (or `ms` pass).
    static bool lookRead(Program& p, const LookSettings& expected)
    {
        return runUntil([&] { return p.look() == expected; }, 10000);
    }
};

TEST_F(LookWindowTest, TheKeyboardAloneReachesAndUsesEveryChoice)
{
    QWidget* menu = open(QStringLiteral("Form1"));
    activate(menu);
    find(menu, QStringLiteral("Command1(0)"))->setFocus(Qt::TabFocusReason);
    // Tab comes round the page's buttons to きろく, and then to みやすさ.
    QString before;
    for (int i = 0; i < 20 && QApplication::focusWidget()->objectName() != QLatin1String("cmdLook"); ++i) {
        before = QApplication::focusWidget()->objectName();
        press(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdLook"));
    EXPECT_EQ(before, QStringLiteral("cmdRecords"));
    press(Qt::Key_Return);
    QWidget* look = window(QStringLiteral("frmLook"));
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->isVisible());
    activate(look);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("optPlain"));

    // The arrow keys choose within a group, and the colours change at once.
    const QImage plain = menu->grab().toImage();
    EXPECT_EQ(press(Qt::Key_Down)->objectName(), QStringLiteral("optClear"));
    EXPECT_EQ(ShownColours(), Colours::Clear);
    EXPECT_EQ(press(Qt::Key_Down)->objectName(), QStringLiteral("optInverted"));
    EXPECT_EQ(ShownColours(), Colours::Inverted);
    EXPECT_EQ(program.look().colours, Colours::Inverted);
    EXPECT_NE(menu->grab().toImage(), plain) << "the menu page open behind did not change";

    // Tab goes on to the chosen size, whose change waits for the next start.
    auto* note = find(look, QStringLiteral("lblSizeNote"));
    EXPECT_EQ(press(Qt::Key_Tab)->objectName(), QStringLiteral("optSize100"));
    EXPECT_FALSE(note->isVisibleTo(look));
    for (const char* size : {"optSize125", "optSize150", "optSize200"})
        EXPECT_EQ(press(Qt::Key_Down)->objectName(), QLatin1String(size));
    EXPECT_EQ(program.look().textPercent, 200);
    EXPECT_TRUE(note->isVisibleTo(look)) << "the size is not said to come with the next start";
    EXPECT_EQ(MachineLook(), program.look()) << "the machine's next start would not begin so";

    // Tab goes on to ふりがな, which the sentences carry at once.
    const QImage without = menu->grab().toImage();
    EXPECT_EQ(press(Qt::Key_Tab)->objectName(), QStringLiteral("optFuriganaOff"));
    EXPECT_EQ(press(Qt::Key_Right)->objectName(), QStringLiteral("optFuriganaOn"));
    EXPECT_TRUE(FuriganaShown());
    EXPECT_TRUE(program.look().furigana);
    EXPECT_NE(menu->grab().toImage(), without) << "the menu page's sentences carry no ふりがな";
    EXPECT_EQ(MachineLook(), program.look());

    // Then とじる, and round again to the colours; Esc closes the window.
    EXPECT_EQ(press(Qt::Key_Tab)->objectName(), QStringLiteral("cmdClose"));
    EXPECT_EQ(press(Qt::Key_Tab)->objectName(), QStringLiteral("optInverted"));
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(window(QStringLiteral("frmLook")), nullptr);
}

TEST_F(LookWindowTest, EveryControlIsNamedInKana)
{
    QWidget* look = open(QStringLiteral("frmLook"));
    const QRegularExpression kana(QStringLiteral("^[\\x{3041}-\\x{30FF} 0-9]+$"));
    EXPECT_TRUE(kana.match(look->windowTitle()).hasMatch()) << look->windowTitle().toStdString();
    int named = 0;
    for (QWidget* c : look->findChildren<QWidget*>()) {
        if (c->focusPolicy() == Qt::NoFocus && !qobject_cast<QGroupBox*>(c))
            continue;
        QString name = c->accessibleName();
        if (name.isEmpty()) {
            if (auto* button = qobject_cast<QAbstractButton*>(c))
                name = button->text();
        }
        EXPECT_TRUE(kana.match(name).hasMatch()) << c->objectName().toStdString() << ": " << name.toStdString();
        ++named;
    }
    EXPECT_GE(named, 13); // three groups, nine choices, とじる
}

TEST_F(LookWindowTest, EachPupilGetsTheirOwnLookAtSignIn)
{
    const LookSettings taro{.colours = Colours::Clear, .textPercent = 150, .furigana = true};
    const LookSettings hanako{.colours = Colours::Inverted, .textPercent = 100};
    const auto choose = [](Program& p, const LookSettings& look) {
        bool done = false;
        bool kept = false;
        p.changeLook(look, nullptr, [&](bool k) { done = true, kept = k; });
        EXPECT_TRUE(runUntil([&] { return done; }, 10000));
        EXPECT_TRUE(kept);
    };
    signIn(program, QStringLiteral("たろう"));
    settle();
    choose(program, taro);
    program.registry().closeAll();
    settle();

    // Another run of the program on the machine: it begins as たろう left it.
    {
        ScriptedRandom r;
        Program next(r);
        EXPECT_EQ(MachineLook(), taro);
        next.useLook(MachineLook());
        signIn(next, QStringLiteral("はなこ")); // nothing kept for her: the machine's look stays
        settle();
        choose(next, hanako);
        next.registry().closeAll();
        settle();
    }
    {
        ScriptedRandom r;
        Program next(r);
        next.useLook(MachineLook());
        EXPECT_EQ(ShownColours(), Colours::Inverted);
        signIn(next, QStringLiteral("たろう"));
        ASSERT_TRUE(lookRead(next, taro)) << "たろう's own look was not taken";
        EXPECT_EQ(ShownColours(), Colours::Clear);
        EXPECT_TRUE(FuriganaShown());
        // His size comes with the next start, and the menu page says so.
        QWidget* menu = next.registry().openWindow(QStringLiteral("Form1"));
        ASSERT_NE(menu, nullptr);
        auto* notice = menu->findChild<QLabel*>(QStringLiteral("LookNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text(), LaterSizeText(150));
        EXPECT_EQ(MachineLook(), taro);
        next.registry().closeAll();
        settle();
    }
    {
        ScriptedRandom r;
        Program next(r);
        next.useLook(MachineLook());
        signIn(next, QStringLiteral("はなこ"));
        EXPECT_TRUE(lookRead(next, hanako)) << "はなこ's own look was not taken";
        EXPECT_EQ(ShownColours(), Colours::Inverted);
        EXPECT_FALSE(FuriganaShown());
        // Her size is the size of this run: nothing to say.
        QWidget* menu = next.registry().openWindow(QStringLiteral("Form1"));
        ASSERT_NE(menu, nullptr);
        auto* notice = menu->findChild<QLabel*>(QStringLiteral("LookNotice"));
        EXPECT_TRUE(!notice || !notice->isVisible());
        next.registry().closeAll();
        settle();
    }
}

TEST_F(LookWindowTest, AChoiceThatCannotBeKeptIsShownAndSaidSo)
{
    {
        const FileOpening file = OpenRecordsFile(RecordsFolder());
        ASSERT_TRUE(file.opening.db);
    }
    const FrozenFolder frozen(RecordsFolder());
    ASSERT_TRUE(frozen.frozen()) << frozen.how().toStdString();
    signIn(program, QStringLiteral("たろう"));
    settle();
    QWidget* look = open(QStringLiteral("frmLook"));
    activate(look);
    auto* notKept = find<QLabel>(look, QStringLiteral("lblNotKept"));
    EXPECT_TRUE(notKept->text().isEmpty());
    find<QRadioButton>(look, QStringLiteral("optClear"))->click();
    EXPECT_EQ(ShownColours(), Colours::Clear) << "the colours wait for the records";
    EXPECT_TRUE(runUntil([&] { return !notKept->text().isEmpty(); }, 10000));
    EXPECT_EQ(notKept->text(), QStringLiteral("この パソコンに のこせませんでした"));
}

// Paper stays black on white: a page recorded while the window is shown
// as designed is the page of the plain colours, and the window on screen
// is as it was before and after.
TEST_F(LookWindowTest, APageIsPrintedAsDesignedWhateverTheColoursShown)
{
    const auto drawn = [](const PageRecording& page) {
        QImage image(page.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawRecording(page, painter);
        return image;
    };
    for (const char* name : {"Form1", "Form18", "Form6"}) {
        SCOPED_TRACE(name);
        ShowColours(Colours::Plain);
        QWidget* page = open(QLatin1String(name));
        activate(page);
        const QImage designed = drawn(RecordPage(page));
        const QImage plainScreen = page->grab().toImage();
        for (const Colours colours : {Colours::Clear, Colours::Inverted}) {
            ShowColours(colours);
            const QImage onScreen = page->grab().toImage();
            EXPECT_NE(onScreen, plainScreen) << "the screen is not in colours";
            PageRecording recorded;
            {
                const DesignedColoursWhile asDesigned(page);
                recorded = RecordPage(page);
            }
            EXPECT_EQ(drawn(recorded), designed) << ColoursName(colours).toStdString();
            EXPECT_EQ(page->grab().toImage(), onScreen) << "the window did not come back to its colours";
            EXPECT_EQ(ShownColours(), colours);
        }
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
