// A school at the bell: forty classroom machines, each a process of its own
// with its own classroom login, each grading a sheet a second for a minute
// into one server (a server of the test's own, on a Unix socket); once with
// the server up throughout, once with it stopped for 20 seconds in the
// middle. Every sheet arrives exactly once; while the server is away every
// machine goes on keeping its sheets on the machine (Grade never waits
// for it); no machine ever holds more than one connection.
#include "../records/school_server.h"

#include "records/server_setup_sql.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>
#include <map>

namespace sansu::test {
namespace {

constexpr int kMachines = 40;
constexpr int kSheets = 60;
constexpr int kIntervalMs = 1000;

struct Machine {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QProcess> process;
    QString login;
    QString pupil;
    QByteArray output;
    int kept() const { return static_cast<int>(output.count("kept ")); }
};

// The most connections any one login holds now, by its role; empty while
// the server cannot be asked.
std::map<QString, int> ConnectionsByLogin(QSqlDatabase& db)
{
    std::map<QString, int> held;
    if (!db.isOpen() && !db.open())
        return held;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT usename, count(*) FROM pg_stat_activity WHERE usename LIKE 'bell\\_%' "
                               "GROUP BY usename"))) {
        db.close();
        return held;
    }
    while (q.next())
        held[q.value(0).toString()] = q.value(1).toInt();
    return held;
}

void RunTheBell(bool stopInTheMiddle)
{
    OwnServer server;
    ASSERT_TRUE(server.running()) << "tools/start_postgres.sh could not make a server";
    QString said;
    ASSERT_TRUE(RunPsql(server.connectionString(), ServerSetupSql().toUtf8(), &said)) << said.toStdString();
    QString roles;
    for (int m = 0; m < kMachines; ++m)
        roles += QStringLiteral("CREATE ROLE bell_%1 LOGIN IN ROLE sansu_classroom;"
                                "INSERT INTO classroom_logins VALUES ('bell_%1', '6年%2組');")
                     .arg(m)
                     .arg(1 + m % 4);
    ASSERT_TRUE(RunPsql(server.connectionString(), roles.toUtf8(), &said)) << said.toStdString();

    std::vector<Machine> machines(kMachines);
    QStringList expected;
    for (int m = 0; m < kMachines; ++m) {
        Machine& machine = machines[m];
        machine.folder = std::make_unique<QTemporaryDir>();
        machine.login = QStringLiteral("bell_%1").arg(m);
        machine.pupil = QStringLiteral("pupil%1").arg(m);
        machine.process = std::make_unique<QProcess>();
        machine.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        machine.process->start(QStringLiteral(SANSU_CLASSROOM_MACHINE),
                               {machine.folder->path(), server.connectionString() + QStringLiteral(" user=") + machine.login,
                                QStringLiteral("6年%1組").arg(1 + m % 4), machine.pupil, QString::number(kSheets),
                                QString::number(kIntervalMs)});
        for (int n = 0; n < kSheets; ++n)
            expected << QStringLiteral("%1-%2").arg(machine.pupil).arg(n);
    }
    const auto readAll = [&machines] {
        for (Machine& machine : machines)
            machine.output += machine.process->readAllStandardOutput();
    };

    const QString watcherName = QUuid::createUuid().toString();
    int mostHeld = 0;
    QString mostHeldBy;
    std::vector<int> keptWhenStopped;
    {
        QSqlDatabase watcher = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), watcherName);
        watcher.setConnectOptions(Options(server.connectionString()));
        QElapsedTimer clock;
        clock.start();
        bool stopped = false;
        bool restarted = false;
        const auto allEnded = [&machines] {
            return std::all_of(machines.begin(), machines.end(),
                               [](const Machine& m) { return m.process->state() == QProcess::NotRunning; });
        };
        while (!allEnded() && clock.elapsed() < 200000) {
            for (Machine& machine : machines)
                machine.process->waitForReadyRead(0);
            readAll();
            if (!stopped || restarted)
                for (const auto& [login, held] : ConnectionsByLogin(watcher))
                    if (held > mostHeld) {
                        mostHeld = held;
                        mostHeldBy = login;
                    }
            if (stopInTheMiddle && !stopped && clock.elapsed() >= 20000) {
                watcher.close();
                ASSERT_TRUE(server.stop());
                stopped = true;
                for (const Machine& machine : machines)
                    keptWhenStopped.push_back(machine.kept());
            }
            if (stopInTheMiddle && stopped && !restarted && clock.elapsed() >= 40000) {
                // Every machine kept sheets of its own while the server was away.
                for (int m = 0; m < kMachines; ++m)
                    EXPECT_GT(machines[m].kept(), keptWhenStopped[m]) << machines[m].login.toStdString()
                                                                      << " kept nothing while the server was away";
                ASSERT_TRUE(server.start());
                restarted = true;
            }
            QThread::msleep(200);
        }
        for (Machine& machine : machines)
            machine.process->waitForFinished(10000);
        readAll();
    }
    QSqlDatabase::removeDatabase(watcherName);

    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.login.toStdString());
        EXPECT_EQ(machine.process->exitCode(), 0);
        EXPECT_EQ(machine.kept(), kSheets) << "every sheet graded is kept on the machine";
        EXPECT_TRUE(machine.output.contains("waiting 0\n")) << machine.output.right(200).toStdString();
        std::printf("%s %s", qUtf8Printable(machine.login),
                    machine.output.mid(machine.output.indexOf("longest_hand_over_ms")).constData());
    }
    EXPECT_LE(mostHeld, 1) << mostHeldBy.toStdString() << " held " << mostHeld << " connections at once";
    EXPECT_EQ(mostHeld, 1) << "no machine was ever seen connected: the watch shows nothing";
    expected.sort();
    const QStringList arrived = UidsOnServer(server.connectionString());
    EXPECT_EQ(arrived.size(), expected.size());
    EXPECT_TRUE(arrived == expected) << "each sheet once";
}

// A server of the test's own, made as the test server is: run where that is.
TEST(SchoolBell, FortyMachinesGradingASheetASecondAllArriveOnceOnOneConnectionEach)
{
    SANSU_NEED_TEST_SERVER(server);
    RunTheBell(false);
}

TEST(SchoolBell, AServerStoppedForTwentySecondsInTheMiddleLosesAndDoublesNothing)
{
    SANSU_NEED_TEST_SERVER(server);
    RunTheBell(true);
}

} // namespace
} // namespace sansu::test
