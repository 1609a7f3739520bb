#include "records/records_schema.h"

#include "records/pupil_name.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>
#include <vector>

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

bool Run(QSqlDatabase& db, const QString& sql, QString* error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

bool Failed(const QSqlQuery& q, QString* error)
{
    if (error)
        *error = q.lastError().text();
    return false;
}

// Names kept before the program left out the characters that show nothing
// keep their spelling; their sheets are found under the key the name has
// now, so that the pupil who signs in with it finds them.
bool RekeyPupils(QSqlDatabase& db, QString* error)
{
    for (const char* table : {"sheets", "outbox"}) {
        QSqlQuery names(db);
        names.setForwardOnly(true);
        if (!names.exec(QStringLiteral("SELECT DISTINCT pupil_name, pupil_key FROM %1").arg(QLatin1String(table))))
            return Failed(names, error);
        std::vector<std::pair<QString, QString>> changed; // name, the key it was kept under
        while (names.next()) {
            const QString name = names.value(0).toString();
            const QString key = names.value(1).toString();
            if (PupilKey(name) != key)
                changed.emplace_back(name, key);
        }
        if (names.lastError().isValid())
            return Failed(names, error);
        names.finish();
        QSqlQuery update(db);
        if (!update.prepare(QStringLiteral("UPDATE %1 SET pupil_key = ? WHERE pupil_name = ? AND pupil_key = ?")
                                .arg(QLatin1String(table))))
            return Failed(update, error);
        for (const auto& [name, key] : changed) {
            update.addBindValue(PupilKey(name));
            update.addBindValue(name);
            update.addBindValue(key);
            if (!update.exec())
                return Failed(update, error);
        }
    }
    return true;
}

const SchemaStep kSteps[] = {
    {1, {SheetTable("sheets"), SheetTable("outbox")}},
    // A pupil's sheets are read together, in the order they were graded.
    {2, {QStringLiteral("CREATE INDEX sheets_by_pupil ON sheets (pupil_key, graded_at, uid)")}},
    {3, {}, RekeyPupils},
};

bool IsPostgres(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QPSQL"); }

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
        if (step.work && !step.work(db, error))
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
