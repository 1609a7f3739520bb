// Pictures of the teacher's window with a class of thirty over a term, and
// of its password dialog. Runs when SANSU_SCREENSHOT_DIR names a folder
// (tools/screenshots.sh); otherwise each case only checks that the window renders.
#include "support/program_fixture.h"

#include "frame/look.h"
#include "support/records_history.h"

#include "records/records_file.h"
#include "shell/login_hash.h"
#include "shell/teacher_access.h"
#include "shell/teacher_password_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <fstream>

namespace sansu::test {
namespace {

// Writes a password file and two classes of records, then takes the way in from Form1: its button,
// the password dialog, and the teacher's window, where class and dates are chosen before the
// grabs. The window fills while events run, so the case waits for visible signs of its data. The
// second case builds its dialogs directly, on password checks of its own.
class ScreenshotsTeacher : public ProgramFixture {
protected:
    void SetUp() override
    {
        // Sheets left by an earlier case could add classes, and the wait below for exactly two
        // would then fail.
        QDir(RecordsFolder()).removeRecursively();
        const std::string file = settings_.filePath(QStringLiteral("sansu6.conf")).toStdString();
        // The unnamed stream is destroyed at the end of this statement, so the hash is written out
        // before the file's path is handed over.
        std::ofstream(file) << "[teacher]\npassword_hash=" << HashPassword("sensei") << "\n";
        program.teacher().setPasswordFiles({file, settings_.filePath(QStringLiteral("none.conf")).toStdString()});
    }
    void TearDown() override { program.teacher().closeAll(); }
    QTemporaryDir settings_;
};

TEST_F(ScreenshotsTeacher, AClassOfThirtyOverATerm)
{
    // A fixed day, not today's, so that it stays inside the period set below, 1 September to 31
    // December 2026.
    const QDate last(2026, 12, 23);
    {
        const FileOpening file = OpenRecordsFile(RecordsFolder());
        ASSERT_TRUE(file.opening.db);
        ASSERT_TRUE(file.opening.db->insert(RealisticClass(QStringLiteral("6年1組"), 30, last, 110)));
        ASSERT_TRUE(file.opening.db->insert(RealisticClass(QStringLiteral("6年2組"), 28, last, 110)));
    }
    QWidget* menu = open("Form1");
    saveScreenshot(menu, "Form1_teacher_button.png");
    click(menu, "cmdTeacher");
    TeacherPasswordDialog* dialog = program.teacher().dialog();
    ASSERT_NE(dialog, nullptr);
    saveScreenshot(dialog, "TeacherPassword.png");
    type(dialog, "txtTeacherPassword", QStringLiteral("sensei"));
    click(dialog, "cmdOK");
    QWidget* w = program.teacher().window();
    ASSERT_NE(w, nullptr);
    auto* cls = find<QComboBox>(w, "cboClass");
    ASSERT_TRUE(runUntil([cls] { return cls->count() == 2; }, 30000));
    cls->setCurrentIndex(cls->findData(QStringLiteral("6年1組")));
    auto* kind = find<QComboBox>(w, "cboPeriod");
    // Taken by position: an entry added after the last one would change which kind of period is
    // pictured.
    kind->setCurrentIndex(kind->count() - 1);
    find<QDateEdit>(w, "dtFrom")->setDate(QDate(2026, 9, 1));
    find<QDateEdit>(w, "dtTo")->setDate(QDate(2026, 12, 31));
    auto* grid = find<QTableWidget>(w, "tblClass");
    auto* line = find<QLabel>(w, "lblLine");
    ASSERT_TRUE(runUntil([line] { return line->text().contains(QStringLiteral("2026年9月1日")); }, 30000));
    grid->setCurrentCell(3, 0);
    saveScreenshot(w, "Teacher.png");
    // And in the clear and the inverted colours.
    ShowColours(Colours::Clear);
    settle();
    saveScreenshot(w, "Teacher_clear.png");
    ShowColours(Colours::Inverted);
    settle();
    saveScreenshot(w, "Teacher_inverted.png");
    // The colours are not set on this one window, so they are put back for the cases that follow.
    ShowColours(Colours::Plain);
    settle();
}

TEST_F(ScreenshotsTeacher, ThePasswordDialogWithoutAPasswordAndAfterAWrongOne)
{
    TeacherPasswordCheck unset({settings_.filePath(QStringLiteral("none.conf")).toStdString(),
                                settings_.filePath(QStringLiteral("none2.conf")).toStdString()});
    TeacherPasswordDialog none(unset);
    saveScreenshot(&none, "TeacherPassword_unset.png");
    TeacherPasswordCheck check({settings_.filePath(QStringLiteral("sansu6.conf")).toStdString(),
                                settings_.filePath(QStringLiteral("none.conf")).toStdString()});
    TeacherPasswordDialog wrong(check);
    // Drops the callback it is given, so whatever would follow the delay never runs and the grab
    // shows the state right after the wrong password.
    wrong.wait = [](std::chrono::milliseconds, std::function<void()>) {};
    type(&wrong, "txtTeacherPassword", QStringLiteral("wrong"));
    click(&wrong, "cmdOK");
    saveScreenshot(&wrong, "TeacherPassword_wrong.png");
}

} // namespace
} // namespace sansu::test
