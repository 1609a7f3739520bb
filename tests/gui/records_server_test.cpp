// The program with a school server that never answers, through the real
// windows: a graded sheet is on the machine's disk at once, the records
// window shows what the machine has, and the program ends within its bound
// once its last window is gone. Sheets the server has not taken for a
// long while are told on the menu page in front.
#include "support/program_fixture.h"
#include "support/scoped_environment.h"
#include "support/silent_server.h"

#include "records/records_file.h"
#include "records/records_store.h"
#include "shell/notice.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>

namespace sansu::test {
namespace {

class RecordsServerTest : public ProgramFixture {
protected:
    static QWidget* signIn(Program& p, const QString& name)
    {
        QWidget* login = p.registry().showWindow(QStringLiteral("frmLogin"));
        type(login, "txtUserName", name);
        click(login, "cmdOK");
        settle();
        return p.registry().openWindow(QStringLiteral("Form1"));
    }
    static QLabel* noticeOf(QWidget* window)
    {
        auto* notice = window ? window->findChild<QLabel*>(QStringLiteral("RecordsNotice")) : nullptr;
        return notice && notice->isVisible() ? notice : nullptr;
    }
};

TEST_F(RecordsServerTest, AServerThatNeverAnswersHoldsNeitherTheSheetNorTheWindowNorTheEnd)
{
    QTemporaryDir home;
    SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    const ScopedEnvironment data("XDG_DATA_HOME", home.path().toLocal8Bit());
    const ScopedEnvironment server(
        "SANSU_RECORDS_DATABASE",
        QStringLiteral("host=127.0.0.1 port=%1 dbname=sansu connect_timeout=0").arg(silent.port()).toUtf8());
    auto own = std::make_unique<Program>(random);
    QWidget* menu = signIn(*own, QStringLiteral("たろう"));
    ASSERT_NE(menu, nullptr);
    click(menu, "Command1(1)");
    settle();
    QWidget* form = own->registry().openWindow(QStringLiteral("Form3"));
    ASSERT_NE(form, nullptr);
    // The second sheet is graded while the program waits for the server.
    std::unique_ptr<RecordsDatabase> file;
    for (int sheets = 1; sheets <= 2; ++sheets) {
        click(form, "Command1");
        QElapsedTimer sinceGrade;
        sinceGrade.start();
        click(form, "Command3");
        ASSERT_TRUE(runUntil(
            [&] {
                if (!file)
                    file = RecordsDatabase::openFile(RecordsFilePath(RecordsFolder())).db;
                return file && file->count(RecordsDatabase::Table::Outbox) == sheets;
            },
            10000));
        EXPECT_LE(sinceGrade.elapsed(), 500) << "graded sheet " << sheets << " waited to be written";
    }
    file.reset();

    // The window shows the machine's sheet once the server has had its time.
    click(form, "Command2"); // End
    settle();
    click(menu, "cmdRecords");
    QWidget* records = own->registry().openWindow(QStringLiteral("Records"));
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000))
        << "the records window still reads";
    EXPECT_GT(silent.connections(), 0) << "the program never asked the server";

    // やめる while the program tries the server once more: the windows go,
    // and the program's end waits no longer than its bound.
    const int tries = silent.connections();
    ASSERT_TRUE(runUntil([&] { return silent.connections() > tries; }, 10000)) << "the sheets are not tried again";
    click(menu, "Command3");
    ASSERT_TRUE(own->hasFinished());
    QElapsedTimer sinceLastWindow;
    sinceLastWindow.start();
    own.reset();
    EXPECT_LE(sinceLastWindow.elapsed(), 2000);
    const FileOpening kept = OpenRecordsFile(RecordsFolder());
    ASSERT_TRUE(kept.opening.db);
    EXPECT_EQ(kept.opening.db->count(RecordsDatabase::Table::Outbox), 2) << "the sheets wait for the server";
}

TEST_F(RecordsServerTest, SheetsTheServerHasNotTakenAreToldOnTheMenuPageInFront)
{
    QWidget* menu = signIn(program, QStringLiteral("たろう"));
    ASSERT_NE(menu, nullptr);
    QWidget* form = openFromMenu("Form1", "Command1(1)", "Form3");
    click(form, "Command1");
    click(form, "Command3");
    activate(form);
    emit program.records().notice(RecordsNotice::CannotSend, 0);
    settle();
    QLabel* notice = noticeOf(menu);
    ASSERT_NE(notice, nullptr) << "not on the menu page";
    EXPECT_EQ(notice->text(), QStringLiteral("きろくを サーバーに おくれません"));
    EXPECT_EQ(noticeOf(form), nullptr) << "the drill is not the place";
    activate(menu);
    saveScreenshot(menu, QStringLiteral("records_cannot_send.png"));
}

} // namespace
} // namespace sansu::test
