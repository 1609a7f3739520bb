#include "records/records_schema.h"

#include "records/pupil_look.h"
#include "records/pupil_name.h"
#include "records/server_access.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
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

// Names kept before the program left out the characters that show nothing
// keep their spelling; their sheets are found under the key the name has
// now, so that the pupil who signs in with it finds them.
bool RekeyPupils(SchemaLink& db, QString* error)
{
    for (const char* table : {"sheets", "outbox"}) {
        std::vector<QStringList> names; // each a name and the key it was kept under
        if (!db.read(QStringLiteral("SELECT DISTINCT pupil_name, pupil_key FROM %1").arg(QLatin1String(table)), &names,
                     error))
            return false;
        const QString update =
            QStringLiteral("UPDATE %1 SET pupil_key = ? WHERE pupil_name = ? AND pupil_key = ?").arg(QLatin1String(table));
        for (const QStringList& row : names) {
            if (row.size() != 2)
                continue;
            const QString& name = row[0];
            const QString& key = row[1];
            if (PupilKey(name) != key && !db.run(update, error, {PupilKey(name), name, key}))
                return false;
        }
    }
    return true;
}

const SchemaStep kSteps[] = {
    {1, {SheetTable("sheets"), SheetTable("outbox")}},
    // A pupil's sheets are read together, in the order they were graded.
    {2, {QStringLiteral("CREATE INDEX sheets_by_pupil ON sheets (pupil_key, graded_at, uid)")}},
    {3, {}, RekeyPupils},
    // Every sheet is of a class; those kept before are of the class without
    // a name. A pupil is a class and a name: the pupil's sheets are read by
    // both, a class's summary by class, pupil and drill within a period.
    {4,
     {QStringLiteral("ALTER TABLE sheets ADD COLUMN class_name TEXT NOT NULL DEFAULT ''"),
      QStringLiteral("ALTER TABLE outbox ADD COLUMN class_name TEXT NOT NULL DEFAULT ''"),
      QStringLiteral("DROP INDEX sheets_by_pupil"),
      QStringLiteral("CREATE INDEX sheets_by_pupil ON sheets (class_name, pupil_key, graded_at, uid)"),
      // Every column the class's summary reads, so that it reads the index alone.
      QStringLiteral("CREATE INDEX sheets_by_drill ON sheets (class_name, pupil_key, form, level, operation, "
                     "graded_at, score, most, seconds, pupil_name)"),
      QStringLiteral("CREATE INDEX sheets_by_time ON sheets (class_name, graded_at, uid)")}},
    {5, {}, nullptr, ServerAccessStatements()},
    // What each pupil chose in みやすさ (records/pupil_look.h).
    {6, PupilLookTableStatements()},
};

// Qt's connection: the machine's SQLite file, or a server for the teacher's commands.
class QtLink : public SchemaLink {
public:
    explicit QtLink(QSqlDatabase& db)
        : db_(db)
    {
    }
    bool isPostgres() const override { return db_.driverName() == QLatin1String("QPSQL"); }
    bool run(const QString& sql, QString* error, const QStringList& values) override
    {
        QSqlQuery q(db_);
        bool ok = true;
        if (values.isEmpty()) {
            ok = q.exec(sql);
        } else {
            ok = q.prepare(sql);
            for (const QString& v : values)
                q.addBindValue(v.isNull() ? QStringLiteral("") : v);
            ok = ok && q.exec();
        }
        return ok || said(q, error);
    }
    bool read(const QString& sql, std::vector<QStringList>* rows, QString* error) override
    {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.exec(sql))
            return said(q, error);
        rows->clear();
        const int columns = q.record().count();
        while (q.next()) {
            QStringList& row = rows->emplace_back();
            for (int c = 0; c < columns; ++c)
                row << q.value(c).toString();
        }
        return !q.lastError().isValid() || said(q, error);
    }

private:
    static bool said(const QSqlQuery& q, QString* error)
    {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    QSqlDatabase& db_;
};

// The number in the first column of the first row; nullopt when there is no row.
bool ReadNumber(SchemaLink& db, const QString& sql, std::optional<int>* value, QString* error)
{
    std::vector<QStringList> rows;
    if (!db.read(sql, &rows, error))
        return false;
    *value = rows.empty() || rows[0].isEmpty() ? std::nullopt : std::optional<int>(rows[0][0].toInt());
    return true;
}

// Only one program takes the steps at a time: SQLite's write lock is taken
// at the start of the transaction, PostgreSQL's lock of the transaction
// holds off every other machine of the school.
bool BeginExclusive(SchemaLink& db, QString* error)
{
    if (!db.isPostgres())
        return db.run(QStringLiteral("BEGIN IMMEDIATE"), error);
    return db.run(QStringLiteral("BEGIN"), error) && db.run(QStringLiteral("SELECT pg_advisory_xact_lock(5606)"), error);
}

QString OlderText(int version, int target)
{
    if (version == 0)
        return QStringLiteral("the server has no records tables that this login may use, and a classroom's or a "
                              "teacher's login makes none: an administrator sets the server up with the SQL that "
                              "sansu6 --server-setup-sql prints");
    return QStringLiteral("the server holds the records tables of an earlier version (%1; this program needs %2), "
                          "and a classroom's or a teacher's login changes nothing there: the login that owns the "
                          "tables brings them up to date (the program does so when it connects through it)")
        .arg(version)
        .arg(target);
}

} // namespace

std::span<const SchemaStep> SchemaSteps() { return kSteps; }

int CurrentSchemaVersion() { return kSteps[std::size(kSteps) - 1].version; }

QString SheetColumns()
{
    return QStringLiteral("uid, pupil_key, pupil_name, form, title, level, operation, score, most, seconds, "
                          "graded_at, version");
}

QString StoredColumns() { return SheetColumns() + QStringLiteral(", class_name"); }

int SchemaVersion(SchemaLink& db, QString* error)
{
    std::optional<int> version;
    QString why;
    if (ReadNumber(db, QStringLiteral("SELECT version FROM records_schema"), &version, &why))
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
    if (db.isPostgres()) {
        std::optional<int> may;
        if (!ReadNumber(db, MayTakeStepsQuery(), &may, error))
            return MigrationResult::Failed;
        if (may != 1) {
            if (error)
                *error = OlderText(version, target);
            return MigrationResult::Older;
        }
    }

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
    if (!ReadNumber(db, QStringLiteral("SELECT version FROM records_schema"), &kept, error))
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
        for (const QString& sql : step.postgresOnly)
            if (db.isPostgres() && !db.run(sql, error))
                return fail();
        if (step.work && !step.work(db, error))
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
