#include "records/records_schema.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace sansu {
namespace {

// The sheets of every pupil, and (on the machine of a school that keeps its
// records on a server) the outbox: the sheets the server has not taken yet.
QString SheetTable(const char* name)
{
    return QStringLiteral("CREATE TABLE %1 ("
                          " uid TEXT NOT NULL PRIMARY KEY,"
                          " pupil_key TEXT NOT NULL,"
                          " pupil_name TEXT NOT NULL,"
                          " form TEXT NOT NULL,"
                          " title TEXT NOT NULL,"
                          " level INTEGER NOT NULL,"
                          " operation TEXT NOT NULL,"
                          " score INTEGER NOT NULL,"
                          " most INTEGER NOT NULL,"
                          " seconds INTEGER NOT NULL,"
                          " graded_at BIGINT NOT NULL,"
                          " version TEXT NOT NULL)")
        .arg(QLatin1String(name));
}

const SchemaStep kSteps[] = {
    {1, {SheetTable("sheets"), SheetTable("outbox")}},
    // A pupil's sheets are read together, in the order they were graded.
    {2, {QStringLiteral("CREATE INDEX sheets_by_pupil ON sheets (pupil_key, graded_at, uid)")}},
};

bool IsPostgres(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QPSQL"); }

bool Run(QSqlDatabase& db, const QString& sql, QString* error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// Only one program takes the steps at a time: SQLite's write lock is taken
// at the start of the transaction, PostgreSQL's lock of the transaction
// holds off every other machine of the school.
bool BeginExclusive(QSqlDatabase& db, QString* error)
{
    if (!IsPostgres(db))
        return Run(db, QStringLiteral("BEGIN IMMEDIATE"), error);
    return Run(db, QStringLiteral("BEGIN"), error)
        && Run(db, QStringLiteral("SELECT pg_advisory_xact_lock(5606)"), error);
}

} // namespace

std::span<const SchemaStep> SchemaSteps() { return kSteps; }

int CurrentSchemaVersion() { return kSteps[std::size(kSteps) - 1].version; }

QString SheetColumns()
{
    return QStringLiteral("uid, pupil_key, pupil_name, form, title, level, operation, score, most, seconds, "
                          "graded_at, version");
}

int SchemaVersion(QSqlDatabase& db, QString* error)
{
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT version FROM records_schema")))
        return q.next() ? q.value(0).toInt() : 0;
    const QString why = q.lastError().text();
    // Either the table is not there yet, or the database cannot be read at
    // all; on SQLite the list of tables is read from the file itself.
    QSqlQuery probe(db);
    if (probe.exec(IsPostgres(db) ? QStringLiteral("SELECT 1") : QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return 0;
    if (error)
        *error = why;
    return -1;
}

MigrationResult Migrate(QSqlDatabase& db, QString* error, int target)
{
    if (target < 0)
        target = CurrentSchemaVersion();
    int version = SchemaVersion(db, error);
    if (version < 0)
        return MigrationResult::Failed;
    if (version > CurrentSchemaVersion())
        return MigrationResult::Newer;
    if (version >= target)
        return MigrationResult::Done;

    if (!BeginExclusive(db, error))
        return MigrationResult::Failed;
    const auto fail = [&db] {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return MigrationResult::Failed;
    };
    // Read again inside the lock: another program may have taken the steps meanwhile.
    if (!Run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS records_schema (version INTEGER NOT NULL)"), error))
        return fail();
    QSqlQuery read(db);
    if (!read.exec(QStringLiteral("SELECT version FROM records_schema")))
        return fail();
    const bool hasRow = read.next();
    version = hasRow ? read.value(0).toInt() : 0;
    read.finish();
    if (version > CurrentSchemaVersion()) {
        fail();
        return MigrationResult::Newer;
    }
    for (const SchemaStep& step : kSteps) {
        if (step.version <= version || step.version > target)
            continue;
        for (const QString& sql : step.statements)
            if (!Run(db, sql, error))
                return fail();
        version = step.version;
    }
    QSqlQuery write(db);
    write.prepare(hasRow ? QStringLiteral("UPDATE records_schema SET version = ?")
                         : QStringLiteral("INSERT INTO records_schema (version) VALUES (?)"));
    write.addBindValue(version);
    if (!write.exec()) {
        if (error)
            *error = write.lastError().text();
        return fail();
    }
    if (!Run(db, QStringLiteral("COMMIT"), error))
        return fail();
    return MigrationResult::Done;
}

} // namespace sansu
