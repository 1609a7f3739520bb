// A password never shows: not from a malformed setting (libpq's own
// message quotes the text it stopped at), not from PGPASSWORD, which libpq
// would use; in the refusal, the program's log and the teacher's command's
// output alike.
#include "test_databases.h"

#include "records/records_store.h"
#include "records/server_setting.h"
#include "support/scoped_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>

namespace sansu::test {
namespace {

// Every piece of the passwords below.
const char* const kSecretPieces[] = {"hunter2", "secret", "zz"};

// Settings libpq will not parse, each with a password in it.
const char* const kMalformed[] = {
    "host=db hunter2secret",
    "hunter2secret",
    "host=db password=hunter2 secretword",
    "host=db password='hunter2secret",
    "host=db passwd=hunter2secret",
    "postgresql://teacher:hunter2secret@db/records?sslmode",
    "postgresql://teacher:hunter2%zzsecret@db/records",
    "postgresql://teacher:hunter2%00secret@db/records",
    "postgresql://teacher:hunter2secret@[::1/records",
    "postgresql://teacher:hunter2secret@[]/records",
    "postgresql://teacher:hunter2secret@[::1]x/records",
    "postgresql://db/records?password=hunter2secret&sslmode=require=yes",
    "postgresql://db/records?colour=hunter2secret",
};

std::mutex SaidMutex;
QStringList Said;

void Hear(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard<std::mutex> lock(SaidMutex);
    Said << message;
}

// What a store with this setting says in the log, from its start to its end.
QString StoreLog(const QString& setting)
{
    QTemporaryDir folder;
    Said.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Hear);
    {
        RecordsStore store({folder.path(), setting});
        store.record(MakeSheet(1));
        EXPECT_TRUE(store.waitForIdle(30000));
    }
    qInstallMessageHandler(previous);
    return Said.join(QLatin1Char('\n'));
}

// What the teacher's export says with this setting.
QString ExportOutput(const QString& setting, const QByteArray& pgPassword = {})
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.path());
    env.insert(QStringLiteral("SANSU_RECORDS_DATABASE"), setting);
    if (!pgPassword.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), QString::fromUtf8(pgPassword));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(SANSU_PROGRAM), {QStringLiteral("--export-records"), home.filePath(QStringLiteral("c.csv"))});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
    return QString::fromLocal8Bit(p.readAll());
}

void ExpectNoSecret(const QString& text, const char* where)
{
    for (const char* piece : kSecretPieces)
        EXPECT_FALSE(text.contains(QLatin1String(piece), Qt::CaseInsensitive))
            << where << " shows '" << piece << "': " << text.toStdString();
}

TEST(SettingSecrecy, AMalformedSettingIsRefusedByPositionNeverInItsOwnWords)
{
    for (const char* setting : kMalformed) {
        SCOPED_TRACE(setting);
        const ServerOptions o = ServerConnectOptions(QString::fromUtf8(setting));
        EXPECT_TRUE(o.options.isEmpty());
        EXPECT_TRUE(o.refusal.contains(QLatin1String("not a valid connection string"))) << o.refusal.toStdString();
        EXPECT_TRUE(o.refusal.contains(QLatin1String("character"))) << "where it fails: " << o.refusal.toStdString();
        ExpectNoSecret(o.refusal, "the refusal");
        ExpectNoSecret(StoreLog(QString::fromUtf8(setting)), "the log");
        ExpectNoSecret(ExportOutput(QString::fromUtf8(setting)), "the export's output");
    }
}

TEST(SettingSecrecy, APasswordInTheEnvironmentIsRefusedLikeOneInTheSetting)
{
    SANSU_NEED_TEST_SERVER(server);
    const ServerSchema schema(*server);
    const QString inSetting = ServerConnectOptions(*server + QStringLiteral(" password=hunter2secret")).refusal;
    QString log;
    {
        const ScopedEnvironment password("PGPASSWORD", "hunter2secret");
        const ServerOptions o = ServerConnectOptions(*server);
        EXPECT_TRUE(o.options.isEmpty());
        EXPECT_TRUE(o.refusal.contains(QLatin1String("PGPASSWORD"))) << o.refusal.toStdString();
        // The same words as for a password in the setting, from where it is on.
        EXPECT_EQ(o.refusal.mid(o.refusal.indexOf(QLatin1String(" holds a password"))),
                  inSetting.mid(inSetting.indexOf(QLatin1String(" holds a password"))));
        log = StoreLog(schema.connectionString());

        // Nothing is ever tried; the pupil is told once the sheets have waited.
        RecordsStore::Timing timing;
        timing.unsentNoticeMs = 300;
        QTemporaryDir folder;
        RecordsStore store({folder.path(), schema.connectionString()}, timing);
        std::vector<RecordsNotice> notices;
        QObject::connect(&store, &RecordsStore::notice, [&notices](RecordsNotice n) { notices.push_back(n); });
        store.record(MakeSheet(1));
        QElapsedTimer waited;
        waited.start();
        while (notices.empty() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        EXPECT_EQ(notices, std::vector<RecordsNotice>{RecordsNotice::CannotSend});
    }
    // Not a sheet reaches the server (which would take the connection without one).
    EXPECT_TRUE(log.contains(QLatin1String("PGPASSWORD"))) << log.toStdString();
    ExpectNoSecret(log, "the log");
    EXPECT_TRUE(UidsOnServer(schema.connectionString()).isEmpty());
    const QString output = ExportOutput(schema.connectionString(), "hunter2secret");
    EXPECT_TRUE(output.contains(QLatin1String("password file"))) << output.toStdString();
    ExpectNoSecret(output, "the export's output");
}

} // namespace
} // namespace sansu::test
