// The teacher's password dialog: the wait after each wrong try (1 second,
// doubling, at most 30), counted down while nothing can be tried, the right
// password let in, the typed text never left in the field, and the one line
// that says how to set a password when none is set.
#include "support/program_fixture.h"

#include "shell/login_hash.h"
#include "shell/teacher_password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <fstream>

namespace sansu::test {
namespace {

using namespace std::chrono_literals;
constexpr char kPassword[] = "kyoushitsu-2027";

class TeacherPasswordDialogTest : public ::testing::Test {
protected:
    TeacherPasswordFiles files(bool set)
    {
        static const std::string hash = HashPassword(kPassword);
        const std::string system = dir_.filePath(QStringLiteral("sansu6.conf")).toStdString();
        if (set)
            std::ofstream(system) << "[teacher]\npassword_hash=" << hash << "\n";
        return {system, dir_.filePath(QStringLiteral("user.conf")).toStdString()};
    }
    // The dialog on a clock of the test's: a wait passes at once and moves the clock on.
    void script(TeacherPasswordDialog& dialog)
    {
        dialog.now = [this] { return clock_; };
        dialog.wait = [this](std::chrono::milliseconds delay, std::function<void()> then) {
            waited_ += delay;
            clock_ += delay;
            pending_.push_back(std::move(then));
        };
    }
    // Lets every wait asked for so far pass.
    void passWaits()
    {
        while (!pending_.empty()) {
            auto then = std::move(pending_.front());
            pending_.erase(pending_.begin());
            then();
        }
    }
    static void tryPassword(TeacherPasswordDialog& dialog, const QString& typed)
    {
        dialog.findChild<QLineEdit*>(QStringLiteral("txtTeacherPassword"))->setText(typed);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }

    QTemporaryDir dir_;
    TeacherPasswordCheck::Clock::time_point clock_ = TeacherPasswordCheck::Clock::now();
    std::chrono::milliseconds waited_{0};
    std::vector<std::function<void()>> pending_;
};

TEST_F(TeacherPasswordDialogTest, EachWrongTryWaitsTwiceAsLongUpToHalfAMinuteAndTheRightOneOpens)
{
    TeacherPasswordCheck check(files(true));
    TeacherPasswordDialog dialog(check);
    script(dialog);
    QSignalSpy opened(&dialog, &TeacherPasswordDialog::opened);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("txtTeacherPassword"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    const std::chrono::milliseconds waits[] = {1s, 2s, 4s, 8s, 16s, 30s, 30s};
    for (std::chrono::milliseconds expected : waits) {
        SCOPED_TRACE(expected.count());
        waited_ = 0ms;
        tryPassword(dialog, QStringLiteral("wrong"));
        EXPECT_TRUE(field->text().isEmpty());
        // During the wait nothing can be tried, and the line says how long is left.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(dialog.lineShown().contains(QString::number(expected.count() / 1000))) << dialog.lineShown().toStdString();
        passWaits();
        EXPECT_EQ(waited_, expected);
        EXPECT_TRUE(ok->isEnabled());
    }
    EXPECT_EQ(opened.count(), 0);
    tryPassword(dialog, QString::fromLatin1(kPassword));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(dialog.lineShown().contains(QString::fromLatin1(kPassword)));
}

TEST_F(TeacherPasswordDialogTest, ATryBeforeTheWaitIsOverIsNotCheckedEvenWhenRight)
{
    TeacherPasswordCheck check(files(true));
    TeacherPasswordDialog dialog(check);
    // The clock stands still: the wait is not over.
    dialog.now = [this] { return clock_; };
    dialog.wait = [](std::chrono::milliseconds, std::function<void()>) {};
    tryPassword(dialog, QStringLiteral("wrong"));
    // A second dialog (the first one closed) shares the check and its wait.
    TeacherPasswordDialog again(check);
    again.now = [this] { return clock_; };
    again.wait = [](std::chrono::milliseconds, std::function<void()>) {};
    QSignalSpy openedAgain(&again, &TeacherPasswordDialog::opened);
    tryPassword(again, QString::fromLatin1(kPassword));
    EXPECT_EQ(openedAgain.count(), 0);
    EXPECT_FALSE(again.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
}

TEST_F(TeacherPasswordDialogTest, WithoutAPasswordSetItSaysHowToSetOneAndOpensNothing)
{
    TeacherPasswordCheck check(files(false));
    TeacherPasswordDialog dialog(check);
    EXPECT_TRUE(dialog.lineShown().contains(QStringLiteral("sansu6 --set-teacher-password")));
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QLineEdit*>(QStringLiteral("txtTeacherPassword"))->isEnabled());
}

} // namespace
} // namespace sansu::test
