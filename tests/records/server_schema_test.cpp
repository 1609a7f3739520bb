// The schema's steps taken through the records store's own connection to a
// school's server (libpq's, with its deadlines) as through Qt's: a server
// whose tables an earlier program made is brought up to date and keeps its
// sheets, and the sheets kept under a name with characters that show
// nothing are found under the name seen.
#include "run_until.h"
#include "test_databases.h"

#include "records/pupil_name.h"
#include "records/records_schema.h"
#include "records/records_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

// Runs `use` on a bare Qt connection to the schema, which takes no step of its own.
void WithBareConnection(const QString& conninfo, const std::function<void(QSqlDatabase&)>& use)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(Options(conninfo));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        use(db);
    }
    QSqlDatabase::removeDatabase(name);
}

TEST(ServerSchemaSteps, TheStoresOwnConnectionTakesEveryStepTheNamesKeysToo)
{
    SANSU_NEED_TEST_SERVER(server);
    const ServerSchema schema(*server);
    // The name as typed then and the key it was kept under then, in each table.
    const struct {
        QString name;
        QString key;
        const char* table;
    } kept[] = {
        {QStringLiteral("たろ\u200Bう"), QStringLiteral("たろ\u200Bう"), "sheets"},
        {QStringLiteral("\u202Eたろう"), QStringLiteral("\u202Eたろう"), "sheets"},
        {QStringLiteral("はな\u200Dこ"), QStringLiteral("はな\u200Dこ"), "outbox"},
    };
    WithBareConnection(schema.connectionString(), [&](QSqlDatabase& db) {
        QString error;
        ASSERT_EQ(Migrate(db, &error, 2), MigrationResult::Done) << error.toStdString();
        int n = 0;
        for (const auto& k : kept) {
            const SheetRecord s = MakeSheet(++n);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(QLatin1String(k.table), SheetColumns()));
            const QString operation = s.operation.isNull() ? QStringLiteral("") : s.operation;
            for (const QVariant& v : {QVariant(s.uid), QVariant(k.key), QVariant(k.name), QVariant(s.form),
                                      QVariant(s.title), QVariant(s.level), QVariant(operation), QVariant(s.score),
                                      QVariant(s.most), QVariant(s.seconds), QVariant(s.gradedAt), QVariant(s.version)})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    });

    QTemporaryDir folder;
    RecordsStore store({folder.path(), schema.connectionString()});
    QObject context;
    std::optional<PupilHistory> read;
    store.readHistory(PupilKey(QStringLiteral("たろう")), &context, [&read](PupilHistory h) { read = std::move(h); });
    ASSERT_TRUE(RunUntil([&read] { return read.has_value(); }));
    EXPECT_EQ(read->server, PupilHistory::Server::Read);
    EXPECT_EQ(read->sheets.size(), 2u) << "both spellings are the pupil who signs in as たろう";

    WithBareConnection(schema.connectionString(), [&](QSqlDatabase& db) {
        EXPECT_EQ(SchemaVersion(db), CurrentSchemaVersion());
        for (const auto& k : kept) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT pupil_key, pupil_name FROM %1 WHERE pupil_name = ?").arg(QLatin1String(k.table)));
            q.addBindValue(k.name);
            ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
            EXPECT_EQ(q.value(0).toString(), PupilKey(k.name)) << k.table;
            EXPECT_EQ(q.value(1).toString(), k.name) << "the name keeps its spelling";
        }
    });
}

} // namespace
} // namespace sansu::test
