// The real program, signed in by real key events, with a school server that
// accepts and never answers and a sheet waiting for it: once its last window
// is gone, the program ends within two seconds, and the sheet still waits on
// the machine for the next run.
#include "records/records_file.h"
#include "starts/x_windows.h"
#include "support/silent_server.h"
#include "support/test_login_password.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

bool Xdotool(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    return p.waitForFinished(10000) && p.exitCode() == 0;
}

// Waits (the test process's own events running) until `done`, at most `ms`.
bool WaitFor(QProcess& program, const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && program.state() == QProcess::Running && waited.elapsed() < ms)
        program.waitForFinished(20);
    return done();
}

TEST(RecordsExit, TheProgramEndsWithinTwoSecondsOfItsLastWindowWhateverTheServerDoes)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "run under an X server (xvfb-run)";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "no xdotool (tools/setup.sh installs it)";
    QTemporaryDir home;
    SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    {
        // A sheet of an earlier run waits for the server: the program sends it once signed in.
        const FileOpening file = OpenRecordsFile(QDir(home.path()).filePath(QStringLiteral("sansu6")));
        ASSERT_TRUE(file.opening.db);
        SheetRecord sheet;
        sheet.uid = QStringLiteral("earlier-run");
        sheet.form = QStringLiteral("Form3");
        sheet.most = 100;
        ASSERT_TRUE(file.opening.db->insert(sheet, RecordsDatabase::Table::Outbox));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.filePath(QStringLiteral("bus")));
    // connect_timeout=0, to libpq waiting for ever.
    env.insert(QStringLiteral("SANSU_RECORDS_DATABASE"),
               QStringLiteral("host=127.0.0.1 port=%1 dbname=sansu connect_timeout=0").arg(silent.port()));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(SANSU_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    const qint64 pid = program.processId();

    // The splash; Enter signs in: a name, the password, Enter.
    ASSERT_TRUE(WaitFor(program, [pid] { return !WindowsOf(pid).empty(); }, 60000)) << "no splash";
    program.waitForFinished(500);
    ASSERT_TRUE(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    program.waitForFinished(1000);
    ASSERT_TRUE(Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("taro")}));
    ASSERT_TRUE(Xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
    ASSERT_TRUE(Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), TestLoginPassword()}));
    ASSERT_TRUE(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    // Signed in, the program tries the server with the sheet that waits.
    ASSERT_TRUE(WaitFor(program, [&silent] { return silent.connections() > 0; }, 30000)) << "never signed in";

    // Its windows asked to close, as by their close boxes, while the
    // program waits for the server.
    ASSERT_FALSE(WindowsOf(pid, true).empty());
    ASSERT_TRUE(WaitFor(program, [pid] { return WindowsOf(pid).empty(); }, 10000)) << "the windows stay";
    QElapsedTimer sinceLastWindow;
    sinceLastWindow.start();
    // It may have ended already, while the windows were being waited for.
    const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(10000);
    const qint64 ms = sinceLastWindow.elapsed();
    if (!ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    EXPECT_TRUE(ended) << "the program lingers after its last window";
    // Its own wait for the server is at most 2 s; ending takes a little more
    // on a busy machine. A program that waited out its connection's deadline
    // (5 s) or the silent server (for ever) is well beyond this.
    EXPECT_LE(ms, 3500);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);

    const FileOpening file = OpenRecordsFile(QDir(home.path()).filePath(QStringLiteral("sansu6")));
    ASSERT_TRUE(file.opening.db);
    EXPECT_EQ(file.opening.db->count(RecordsDatabase::Table::Outbox), 1) << "the sheet waits for the next run";
}

} // namespace
} // namespace sansu::test
