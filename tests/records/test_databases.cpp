/*
 * Supplies the database tests with PostgreSQL servers and with sheets to store. A test either
 * borrows the server named in the environment and works in a ServerSchema, made and dropped with
 * the object, or starts an OwnServer in a folder of its own, which it can stop, restart or freeze.
 * Statements and queries here each open their own short-lived connection, so the calls share the
 * server but no session. MakeSheet derives a whole record from a number and a pupil's name.
 */
#include "test_databases.h"

#include "records/pupil_name.h"
#include "records/server_setting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <signal.h>

namespace sansu::test {

std::optional<QString> TestServer()
{
    const QString server = qEnvironmentVariable("SANSU_TEST_POSTGRES");
    if (server.isEmpty())
        return std::nullopt;
    return server;
}

// A refused connection string fails the test but does not stop it: the options are returned all
// the same.
QString Options(const QString& conninfo)
{
    const ServerOptions o = ServerConnectOptions(conninfo);
    EXPECT_TRUE(o.refusal.isEmpty()) << o.refusal.toStdString();
    return o.options;
}

namespace {

bool RunOnServer(const QString& server, const QString& sql)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        // The handle and the query must be gone before removeDatabase, which is why they live in a
        // block of their own. The random name keeps connections apart.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(Options(server));
        ok = db.open() && QSqlQuery(db).exec(sql);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << db.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

// The name goes into the SQL unquoted, and the 32 hex digits may start with a digit, hence the
// letter in front.
ServerSchema::ServerSchema(const QString& server)
    : server_(server)
    , name_(QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128))
{
    RunOnServer(server_, QStringLiteral("CREATE SCHEMA %1").arg(name_));
    // Through this string, tables named without a schema are made and found in the new one. The
    // schema itself is made and dropped through server_.
    conninfo_ = server_ + QStringLiteral(" options='-c search_path=%1'").arg(name_);
}

bool ServerSchema::run(const QString& sql) const { return RunOnServer(conninfo_, sql); }

ServerSchema::~ServerSchema() { RunOnServer(server_, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(name_)); }

OwnServer::OwnServer(const QStringList& settings)
{
    // The server runs as the user postgres when the tests run as root: it
    // must be able to pass through the folder.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QString out;
    if (!dir_.isValid() || !script({dir_.filePath(QStringLiteral("pg"))}, &out))
        return;
    // The script prints the connection string. Each failure below empties it again, so a server
    // that did not get its settings does not pass for a ready one.
    conninfo_ = out.trimmed();
    if (settings.isEmpty())
        return;
    QFile conf(dir_.filePath(QStringLiteral("pg/data/postgresql.conf")));
    if (!conf.open(QIODevice::Append) || conf.write((settings.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0)
        conninfo_.clear();
    conf.close();
    if (!stop() || !start())
        conninfo_.clear();
}

bool OwnServer::freeze() { return signal(SIGSTOP); }
bool OwnServer::thaw() { return signal(SIGCONT); }

// The server's first process (postmaster.pid's first line) and every process it started.
bool OwnServer::signal(int number)
{
    QFile pidFile(dir_.filePath(QStringLiteral("pg/data/postmaster.pid")));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const QByteArray postmaster = pidFile.readLine().trimmed();
    QList<pid_t> pids{static_cast<pid_t>(postmaster.toInt())};
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, the last ')' ends it.
        const QByteArray line = stat.readAll();
        // For "812 (postgres: writer) S 800 ..." this leaves "S", "800" and so on: the second is
        // the parent's number, so the direct children of the postmaster are taken.
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1] == postmaster)
            pids << static_cast<pid_t>(entry.toInt());
    }
    // A connection's process may have ended meanwhile; the server's own must be there.
    bool ok = pids.first() > 0 && ::kill(pids.first(), number) == 0;
    for (const pid_t pid : pids.mid(1))
        ::kill(pid, number);
    return ok;
}

QStringList UidsOnServer(const QString& conninfo)
{
    QStringList uids;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(Options(conninfo));
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        // No table yet: no sheet has arrived.
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT uid FROM sheets ORDER BY uid"));
        while (q.next())
            uids << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return uids;
}

OwnServer::~OwnServer()
{
    if (running()) {
        // Processes held by SIGSTOP cannot act on a request to stop, so they are woken first.
        thaw();
        script({QStringLiteral("--stop"), dir_.filePath(QStringLiteral("pg"))});
    }
}

bool OwnServer::stop() { return script({QStringLiteral("--stop"), dir_.filePath(QStringLiteral("pg"))}); }
bool OwnServer::start() { return script({QStringLiteral("--start"), dir_.filePath(QStringLiteral("pg"))}); }

// Waits two minutes at most, and only a normal exit with code 0 counts as success. The output is
// handed over even after a failure.
bool OwnServer::script(const QStringList& arguments, QString* out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(SANSU_SOURCE_DIR "/tools/start_postgres.sh"), arguments);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return ok;
}

SheetRecord MakeSheet(int n, const QString& pupil)
{
    // The same n and pupil give the same sheet. n = 4 gives sheet-000004, Form7, level 2, no
    // operation, score 28 and 34 seconds, graded four minutes after n = 0. From n = 0 up, forms
    // run from 3 to 17 and levels from 1 to 3.
    return {.uid = QStringLiteral("sheet-%1").arg(n, 6, 10, QLatin1Char('0')),
            .pupilKey = PupilKey(pupil),
            .pupilName = PupilName(pupil),
            .form = QStringLiteral("Form%1").arg(3 + n % 15),
            .title = QStringLiteral("分数のたし算"),
            .level = 1 + n % 3,
            .operation = n % 2 ? QStringLiteral("ひき算") : QString(),
            .score = (n * 7) % 101,
            .most = 100,
            .seconds = 30 + n % 200,
            .gradedAt = 1715000000000LL + qint64(n) * 60000,
            .version = QStringLiteral("1.0.0")};
}

} // namespace sansu::test
