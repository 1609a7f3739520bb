// The server's set-up SQL against the program's own steps: an empty server
// set up with psql is the same, object for object and grant for grant, as
// one the program's steps make (through Qt's connection and through the
// store's libpq one), and as a server of an earlier version brought up to
// date, whose sheets become those of the class without a name. A
// classroom's login that finds the tables missing or older makes and
// changes nothing, even where it could, and its sheets wait on the machine.
#include "school_server.h"

#include "records/libpq_calls.h"
#include "records/records_file.h"
#include "records/records_schema.h"
#include "records/records_store.h"
#include "records/server_connection.h"
#include "records/server_setting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <mutex>

namespace sansu::test {
namespace {

// Runs `use` on a bare Qt connection, which takes no step of its own.
void WithBareConnection(const QString& conninfo, const std::function<void(QSqlDatabase&)>& use)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(conninfo.isEmpty() ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        db.setConnectOptions(Options(conninfo));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        use(db);
    }
    QSqlDatabase::removeDatabase(name);
}

// Every object of a schema and who may use it, one line each, in order,
// the schema's own name written as S.
QStringList Described(const ServerSchema& schema)
{
    const QString s = schema.name();
    const QString sql = QStringLiteral(
        "SELECT 'column ' || table_name || '.' || column_name || ' ' || ordinal_position || ' ' || data_type"
        " || ' ' || is_nullable || ' ' || coalesce(column_default, '') FROM information_schema.columns"
        " WHERE table_schema = '%1'"
        " UNION ALL SELECT 'index ' || indexdef FROM pg_indexes WHERE schemaname = '%1'"
        " UNION ALL SELECT 'constraint ' || c.conrelid::regclass::text || ' ' || pg_get_constraintdef(c.oid)"
        " FROM pg_constraint c JOIN pg_namespace n ON n.oid = c.connamespace WHERE n.nspname = '%1'"
        " UNION ALL SELECT 'function ' || pg_get_functiondef(p.oid) || ' ' || p.proacl::text"
        " FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = '%1'"
        " UNION ALL SELECT 'grant ' || c.relname || ' ' || coalesce(c.relacl::text, '')"
        " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = '%1' AND c.relkind = 'r'"
        " UNION ALL SELECT 'usage ' || r.rolname FROM pg_roles r WHERE r.rolname IN ('sansu_classroom', 'sansu_teacher')"
        " AND has_schema_privilege(r.oid, '%1', 'USAGE') ORDER BY 1")
                            .arg(s);
    QStringList lines;
    WithBareConnection(schema.connectionString(), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next())
            lines << q.value(0).toString().replace(s, QStringLiteral("S"));
        if (q.exec(QStringLiteral("SELECT 'version ' || version FROM %1.records_schema").arg(s)))
            while (q.next())
                lines << q.value(0).toString();
    });
    return lines;
}

enum class Link { Qt, LibPq };

// Takes the steps up to `target` through one of the program's two links to a server.
void TakeSteps(Link link, const QString& conninfo, int target = -1)
{
    if (link == Link::Qt) {
        WithBareConnection(conninfo, [target](QSqlDatabase& db) {
            QString error;
            EXPECT_EQ(Migrate(db, &error, target), MigrationResult::Done) << error.toStdString();
        });
        return;
    }
    ASSERT_EQ(target, -1) << "the store's connection takes every step";
    ServerConnection c(*LoadLibPq(), -1);
    EXPECT_TRUE(c.open(ServerConnectOptions(conninfo))) << c.failureText().toStdString();
}

// The sheets of an earlier version (before classes), in each table.
void KeepOldSheets(const QString& conninfo)
{
    WithBareConnection(conninfo, [](QSqlDatabase& db) {
        int n = 0;
        for (const char* table : {"sheets", "sheets", "outbox"}) {
            const SheetRecord s = MakeSheet(++n);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(QLatin1String(table), SheetColumns()));
            for (const QVariant& v : {QVariant(s.uid), QVariant(s.pupilKey), QVariant(s.pupilName), QVariant(s.form),
                                      QVariant(s.title), QVariant(s.level), QVariant(QStringLiteral("")),
                                      QVariant(s.score), QVariant(s.most), QVariant(s.seconds), QVariant(s.gradedAt),
                                      QVariant(s.version)})
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    });
}

TEST(ServerSetup, TheSetUpSqlMakesWhatTheProgramsStepsMake)
{
    SANSU_NEED_TEST_SERVER(server);
    SchoolServer byHand(*server);
    ASSERT_TRUE(byHand.ready());
    const QStringList expected = Described(byHand.schema());
    ASSERT_GT(expected.filter(QStringLiteral("function ")).size(), 2);
    ASSERT_FALSE(expected.filter(QStringLiteral("SET search_path TO 'S', 'pg_temp'")).isEmpty());

    for (const Link link : {Link::Qt, Link::LibPq}) {
        SCOPED_TRACE(link == Link::Qt ? "Qt's connection" : "the store's connection");
        const ServerSchema fresh(*server);
        TakeSteps(link, fresh.connectionString());
        EXPECT_EQ(Described(fresh), expected);
        // An earlier server, its sheets those of no class: brought to the same.
        const ServerSchema earlier(*server);
        TakeSteps(Link::Qt, earlier.connectionString(), 3);
        KeepOldSheets(earlier.connectionString());
        TakeSteps(link, earlier.connectionString());
        EXPECT_EQ(Described(earlier), expected);
        RecordsDatabase::Opening db = RecordsDatabase::openServer(Options(earlier.connectionString()));
        ASSERT_TRUE(db.db);
        const auto sheets = db.db->sheetsOf(MakeSheet(1).pupilKey, RecordsDatabase::Table::Sheets, QString());
        ASSERT_TRUE(sheets);
        EXPECT_EQ(sheets->size(), 2u) << "the sheets kept before are of the class without a name";
        EXPECT_EQ(db.db->sheetsOf(MakeSheet(3).pupilKey, RecordsDatabase::Table::Outbox, QString())->size(), 1u);
    }
}

TEST(ServerSetup, TheMachinesFileOfAnEarlierVersionKeepsItsSheetsAsOfNoClass)
{
    QTemporaryDir folder;
    const QString path = RecordsFilePath(folder.path());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QString error;
        ASSERT_EQ(Migrate(db, &error, 3), MigrationResult::Done) << error.toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO sheets (%1) VALUES ('a', 'たろう', 'たろう', 'Form3', 't', 1, '', "
                                          "5, 10, 3, 1715000000000, 'v')")
                               .arg(SheetColumns())));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("earlier"));
    FileOpening file = OpenRecordsFile(folder.path());
    ASSERT_TRUE(file.opening.db) << file.opening.error.toStdString();
    const auto sheets = file.opening.db->sheetsOf(QStringLiteral("たろう"), RecordsDatabase::Table::Sheets, QString());
    ASSERT_TRUE(sheets);
    ASSERT_EQ(sheets->size(), 1u);
    EXPECT_EQ(sheets->front().className, QString());
    EXPECT_TRUE(file.opening.db->sheetsOf(QStringLiteral("たろう"), RecordsDatabase::Table::Sheets, QStringLiteral("6年1組"))
                    ->empty());
}

std::mutex SaidMutex;
QStringList Said;
void Hear(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard<std::mutex> lock(SaidMutex);
    Said << message;
}

TEST(ServerSetup, AClassroomLoginMakesAndChangesNothingOnAServerNotSetUpForIt)
{
    SANSU_NEED_TEST_SERVER(server);
    SchoolServer school(*server); // the group roles, and a login in the first
    ASSERT_TRUE(school.ready());
    const struct {
        const char* what;
        int version; // the steps the server has taken; 0: none
        const char* says;
    } cases[] = {
        {"a server without the tables", 0, "has no records tables"},
        {"a server of an earlier version", 3, "earlier version (3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ServerSchema schema(*server);
        if (c.version > 0)
            TakeSteps(Link::Qt, schema.connectionString(), c.version);
        const QString login = school.classroomLogin(QString());
        const QString role = SchoolServer::RoleOf(login);
        // Even a login that could make tables there makes none.
        ASSERT_TRUE(schema.run(QStringLiteral("GRANT USAGE, CREATE ON SCHEMA %1 TO %2").arg(schema.name(), role)));
        ASSERT_TRUE(schema.run(QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA %1 TO %2").arg(schema.name(), role)));
        const QStringList before = Described(schema);

        QTemporaryDir folder;
        Said.clear();
        const QtMessageHandler previous = qInstallMessageHandler(Hear);
        {
            RecordsStore::Timing timing;
            timing.firstRetryMs = 50;
            timing.mostRetryMs = 100;
            RecordsStore store({folder.path(), schema.connectionString() + QStringLiteral(" user=") + role}, timing);
            store.record(MakeSheet(1));
            QElapsedTimer waited;
            waited.start();
            while (SaidMutex.lock(), Said.filter(QLatin1String(c.says)).isEmpty() && waited.elapsed() < 20000) {
                SaidMutex.unlock();
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
            }
            SaidMutex.unlock();
            EXPECT_TRUE(store.waitForIdle(5000));
            EXPECT_EQ(store.waitingForServer(), 1) << "the sheet waits on the machine";
        }
        qInstallMessageHandler(previous);
        const QStringList said = Said.filter(QLatin1String(c.says));
        ASSERT_EQ(said.size(), 1) << Said.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(said[0].contains(QLatin1String("--server-setup-sql")) || c.version > 0) << said[0].toStdString();
        EXPECT_EQ(Described(schema), before) << "nothing was made or changed";
    }
}

} // namespace
} // namespace sansu::test
