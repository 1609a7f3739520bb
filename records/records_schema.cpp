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

// Qt's connection: the machine's SQLite file, or a server for the teacher's commands.
class QtLink : public SchemaLink {
public:
    explicit QtLink(QSqlDatabase& db)
        : db_(db)
    {
    }
    bool isPostgres() const override { return db_.driverName() == QLatin1String("QPSQL"); }
    bool run(const QString& sql, QString* error) override
    {
        QSqlQuery q(db_);
        if (q.exec(sql))
            return true;
        if (error)
            *error = q.lastError().text();
        return false;
    }
    bool readNumber(const QString& sql, std::optional<int>* value, QString* error) override
    {
        QSqlQuery q(db_);
        if (!q.exec(sql)) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
        *value = q.next() ? std::optional<int>(q.value(0).toInt()) : std::nullopt;
        return true;
    }

private:
    QSqlDatabase& db_;
};

// Only one program takes the steps at a time: SQLite's write lock is taken
// at the start of the transaction, PostgreSQL's lock of the transaction
// holds off every other machine of the school.
bool BeginExclusive(SchemaLink& db, QString* error)
{
    if (!db.isPostgres())
        return db.run(QStringLiteral("BEGIN IMMEDIATE"), error);
    return db.run(QStringLiteral("BEGIN"), error) && db.run(QStringLiteral("SELECT pg_advisory_xact_lock(5606)"), error);
}

} // namespace

std::span<const SchemaStep> SchemaSteps() { return kSteps; }

int CurrentSchemaVersion() { return kSteps[std::size(kSteps) - 1].version; }

QString SheetColumns()
{
    return QStringLiteral("uid, pupil_key, pupil_name, form, title, level, operation, score, most, seconds, "
                          "graded_at, version");
}

int SchemaVersion(SchemaLink& db, QString* error)
{
    std::optional<int> version;
    QString why;
    if (db.readNumber(QStringLiteral("SELECT version FROM records_schema"), &version, &why))
        return version.value_or(0);
    // Either the table is not there yet, or the database cannot be read at
    // all; on SQLite the list of tables is read from the file itself.
    if (db.run(db.isPostgres() ? QStringLiteral("SELECT 1") : QStringLiteral("SELECT count(*) FROM sqlite_master"),
               nullptr))
        return 0;
    if (error)
        *error = why;
    return -1;
}

int SchemaVersion(QSqlDatabase& db, QString* error)
{
    QtLink link(db);
    return SchemaVersion(link, error);
}

MigrationResult Migrate(SchemaLink& db, QString* error, int target)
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
        db.run(QStringLiteral("ROLLBACK"), nullptr);
        return MigrationResult::Failed;
    };
    // Read again inside the lock: another program may have taken the steps meanwhile.
    if (!db.run(QStringLiteral("CREATE TABLE IF NOT EXISTS records_schema (version INTEGER NOT NULL)"), error))
        return fail();
    std::optional<int> kept;
    if (!db.readNumber(QStringLiteral("SELECT version FROM records_schema"), &kept, error))
        return fail();
    version = kept.value_or(0);
    if (version > CurrentSchemaVersion()) {
        fail();
        return MigrationResult::Newer;
    }
    for (const SchemaStep& step : kSteps) {
        if (step.version <= version || step.version > target)
            continue;
        for (const QString& sql : step.statements)
            if (!db.run(sql, error))
                return fail();
        version = step.version;
    }
    // The number is the program's own, never a text from outside.
    const QString write = kept ? QStringLiteral("UPDATE records_schema SET version = %1")
                               : QStringLiteral("INSERT INTO records_schema (version) VALUES (%1)");
    if (!db.run(write.arg(version), error) || !db.run(QStringLiteral("COMMIT"), error))
        return fail();
    return MigrationResult::Done;
}

MigrationResult Migrate(QSqlDatabase& db, QString* error, int target)
{
    QtLink link(db);
    return Migrate(link, error, target);
}

} // namespace sansu
