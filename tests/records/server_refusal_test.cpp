// A server that answers, and refuses: a role that may read the sheets but
// not add to them. The refusal is said in the log once, by the server's
// code and words and never with a value of a sheet; the sheets wait and are
// tried again; once they have waited long enough the pupil is told, once;
// and they arrive when the server takes them.
#include "run_until.h"
#include "test_databases.h"

#include "records/records_database.h"
#include "records/records_store.h"
#include "support/scoped_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>

namespace sansu::test {
namespace {

std::mutex SaidMutex;
QStringList Said;

void Hear(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard<std::mutex> lock(SaidMutex);
    Said << message;
}

QStringList SaidWith(const QString& word)
{
    const std::lock_guard<std::mutex> lock(SaidMutex);
    return Said.filter(word);
}

TEST(ServerRefusal, IsSaidOnceWithoutValuesAndToldToThePupilOnceTheSheetsHaveWaited)
{
    SANSU_NEED_TEST_SERVER(server);
    const ServerSchema schema(*server);
    ASSERT_TRUE(RecordsDatabase::openServer(Options(schema.connectionString())).db) << "the tables are made";
    ASSERT_TRUE(schema.run(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO sansu_pw").arg(schema.name())));
    ASSERT_TRUE(schema.run(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO sansu_pw").arg(schema.name())));
    // The role signs in with the password file beside the test server's socket.
    const QString socket = QRegularExpression(QStringLiteral("host=(\\S+)")).match(*server).captured(1);
    const ScopedEnvironment passfile("PGPASSFILE", (socket + QStringLiteral("/pgpass")).toLocal8Bit());

    RecordsStore::Timing timing;
    timing.firstRetryMs = 50;
    timing.mostRetryMs = 100;
    timing.unsentNoticeMs = 1500;
    QTemporaryDir folder;
    Said.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Hear);
    std::vector<RecordsNotice> notices;
    {
        RecordsStore store({folder.path(), schema.connectionString() + QStringLiteral(" user=sansu_pw")}, timing);
        QObject::connect(&store, &RecordsStore::notice, [&notices](RecordsNotice n) { notices.push_back(n); });
        std::vector<SheetRecord> sheets;
        for (int n = 1; n <= 3; ++n)
            sheets.push_back(MakeSheet(n, QStringLiteral("はなこ")));
        for (const SheetRecord& s : sheets)
            store.record(s);
        EXPECT_TRUE(RunUntil([&notices] { return !notices.empty(); }, 20000)) << "the pupil is never told";
        RunUntil([] { return false; }, 500); // tries go on meanwhile
        EXPECT_EQ(store.waitingForServer(), 3);
        EXPECT_EQ(notices, std::vector<RecordsNotice>{RecordsNotice::CannotSend});

        const QStringList refusals = SaidWith(QStringLiteral("42501"));
        EXPECT_EQ(refusals.size(), 1) << SaidWith(QStringLiteral("sansu6")).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(!refusals.isEmpty() && refusals[0].contains(QLatin1String("permission denied")));
        for (const SheetRecord& s : sheets)
            for (const QString& value : {s.uid, s.pupilName, s.title})
                EXPECT_TRUE(SaidWith(value).isEmpty()) << "the log shows " << value.toStdString();

        // The school mends the role: what waited arrives.
        ASSERT_TRUE(schema.run(QStringLiteral("GRANT INSERT ON ALL TABLES IN SCHEMA %1 TO sansu_pw").arg(schema.name())));
        EXPECT_TRUE(RunUntil([&store] { return store.waitingForServer() == 0; }, 20000));
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(UidsOnServer(schema.connectionString()).size(), 3);
}

} // namespace
} // namespace sansu::test
