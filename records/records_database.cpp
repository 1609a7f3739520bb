#include "records/records_database.h"

#include "records/libpq_calls.h"
#include "records/records_schema.h"
#include "records/sheet_check.h"
#include "records/sheet_fields.h"

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

namespace sansu {
namespace {

// Qt registers connections by name for the whole program, and adding a name already in use
// replaces the older connection. The atomic counter keeps names apart across threads:
// sansu-records-0, then sansu-records-1.
QString NewConnectionName()
{
    static QAtomicInt next;
    return QStringLiteral("sansu-records-%1").arg(next.fetchAndAddRelaxed(1));
}

QString TableName(RecordsDatabase::Table table)
{
    return table == RecordsDatabase::Table::Outbox ? QStringLiteral("outbox") : QStringLiteral("sheets");
}

// SQLite's primary result codes that say the file is not a sound database.
bool SaysCorrupt(const QSqlError& error)
{
    bool ok = false;
    // SQLite's extended codes carry the primary code in the low byte: 267 & 0xff is 11, so it
    // counts as corrupt too. A code that is not a number leaves ok false.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    constexpr int kCorrupt = 11;
    constexpr int kNotADatabase = 26;
    return ok && (code == kCorrupt || code == kNotADatabase);
}

// SQLite's primary result code for a file another connection holds.
bool SaysBusy(const QSqlError& error)
{
    bool ok = false;
    constexpr int kBusy = 5;
    return (error.nativeErrorCode().toInt(&ok) & 0xff) == kBusy && ok;
}

// How long a statement waits for another program's write.
constexpr int kBusyMs = 5000;

// An empty text, never SQL's NULL (which a null QString would bind as).
QString Text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

void BindSheet(QSqlQuery& q, const SheetRecord& s)
{
    q.addBindValue(Text(s.uid));
    q.addBindValue(Text(s.pupilKey));
    q.addBindValue(Text(s.pupilName));
    q.addBindValue(Text(s.form));
    q.addBindValue(Text(s.title));
    q.addBindValue(s.level);
    q.addBindValue(Text(s.operation));
    q.addBindValue(s.score);
    q.addBindValue(s.most);
    q.addBindValue(s.seconds);
    q.addBindValue(s.gradedAt);
    q.addBindValue(Text(s.version));
    q.addBindValue(Text(s.className));
}

// On a school's server a sheet goes in through the function a classroom's
// login may call (server_access.h), which keeps it once as the table does.
QString InsertStatement(RecordsDatabase::Table table, bool server)
{
    if (server && table == RecordsDatabase::Table::Sheets)
        return QStringLiteral("SELECT sansu_add_sheet(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING")
        .arg(TableName(table), StoredColumns());
}

} // namespace

// name_ is read from db_, not from the moved parameter, so db_ must stay declared before name_.
RecordsDatabase::RecordsDatabase(QSqlDatabase db, bool server)
    : db_(std::move(db))
    , name_(db_.connectionName())
    , server_(server)
{
}

RecordsDatabase::~RecordsDatabase()
{
    db_.close();
    // Qt warns when a connection is removed while a handle to it is held, so the member is emptied
    // first. name_ was saved because the emptied handle no longer knows its name.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

RecordsDatabase::Opening RecordsDatabase::openFile(const QString& path)
{
    // The connection is held by the records object alone, so that one that
    // failed to open is closed and removed without a copy still using it.
    std::unique_ptr<RecordsDatabase> records(
        new RecordsDatabase(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NewConnectionName()), false));
    records->db_.setDatabaseName(path);
    // Another copy of the program may be writing at this moment.
    records->db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyMs));
    if (!records->db_.open())
        return {nullptr, Status::Unavailable, records->db_.lastError().text()};

    // Write-ahead logging: a write killed half-way leaves the sheets written
    // before intact, and readers do not wait for writers. A commit is in the
    // log when the program goes on (so a killed program loses nothing it
    // called kept); the log reaches the disk at checkpoints, not at every
    // sheet, because waiting for the disk at every sheet took seconds on a
    // busy machine. A power cut can take back the sheets since the last
    // checkpoint, never the file's soundness.
    QSqlQuery q(records->db_);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        // Another program opening the file at this moment (a teacher's
        // export, a second copy) makes the change of the journal say
        // "locked" at once, without the wait a write gets: tried again for
        // as long as a write would wait.
        const QDeadlineTimer busyFor(kBusyMs);
        bool done = q.exec(QLatin1String(pragma));
        while (!done && SaysBusy(q.lastError()) && !busyFor.hasExpired()) {
            QThread::msleep(10);
            done = q.exec(QLatin1String(pragma));
        }
        if (!done) {
            const QSqlError e = q.lastError();
            return {nullptr, SaysCorrupt(e) ? Status::Corrupt : Status::Unavailable, e.text()};
        }
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
        const QSqlError e = q.lastError();
        return {nullptr, SaysCorrupt(e) ? Status::Corrupt : Status::Unavailable, e.text()};
    }
    if (const QString result = q.value(0).toString(); result != QLatin1String("ok"))
        return {nullptr, Status::Corrupt, result};
    q.finish();
    return finishOpening(std::move(records));
}

RecordsDatabase::Opening RecordsDatabase::openFileToRead(const QString& path)
{
    // As a URI, so that SQLite is told to make nothing. Without a log
    // beside it, the file holds every sheet (a log is taken into the file
    // when the last program using it ends): it is read as it is, and nothing
    // is made beside it. With a log (a program using the file, or one that
    // was stopped), as a reader of the log; where the log cannot be read
    // (a read-only folder without its shared-memory file), the file alone.
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    const bool logged = QFileInfo::exists(path + QStringLiteral("-wal"));
    Opening last{nullptr, Status::Unavailable, {}};
    const std::vector<const char*> modes = logged ? std::vector<const char*>{"?mode=ro", "?immutable=1"}
                                                  : std::vector<const char*>{"?immutable=1"};
    for (const char* mode : modes) {
        std::unique_ptr<RecordsDatabase> records(
            new RecordsDatabase(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NewConnectionName()), false));
        records->db_.setDatabaseName(uri + QLatin1String(mode));
        records->db_.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        records->readOnly_ = true;
        if (!records->db_.open()) {
            last = {nullptr, Status::Unavailable, records->db_.lastError().text()};
            continue;
        }
        QSqlQuery q(records->db_);
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
            const QSqlError e = q.lastError();
            last = {nullptr, SaysCorrupt(e) ? Status::Corrupt : Status::Unavailable, e.text()};
            if (last.status == Status::Corrupt)
                return last;
            continue;
        }
        if (const QString result = q.value(0).toString(); result != QLatin1String("ok"))
            return {nullptr, Status::Corrupt, result};
        q.finish();
        QString error;
        const int version = SchemaVersion(records->db_, &error);
        if (version > CurrentSchemaVersion())
            return {nullptr, Status::Newer, QStringLiteral("the records were made by a newer version of the program")};
        if (version < 0)
            return {nullptr, Status::Unavailable, error};
        return {std::move(records), Status::ReadOnly, {}};
    }
    return last;
}

RecordsDatabase::Opening RecordsDatabase::openServer(const QString& connectOptions)
{
    std::unique_ptr<RecordsDatabase> records(
        new RecordsDatabase(QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), NewConnectionName()), true));
    records->db_.setConnectOptions(connectOptions);
    if (!records->db_.open())
        return {nullptr, Status::Unreachable, records->db_.lastError().text()};
    return finishOpening(std::move(records));
}

RecordsDatabase::Opening RecordsDatabase::finishOpening(std::unique_ptr<RecordsDatabase> db)
{
    QString error;
    switch (Migrate(db->db_, &error)) {
    case MigrationResult::Done: return {std::move(db), Status::Open, {}};
    case MigrationResult::Newer:
        return {nullptr, Status::Newer, QStringLiteral("the records were made by a newer version of the program")};
    case MigrationResult::Older: return {nullptr, Status::Older, error};
    case MigrationResult::Failed: break;
    }
    if (db->server_)
        return {nullptr, Status::Unreachable, error};
    // The tables are read from the file: an unreadable one shows here.
    QSqlQuery probe(db->db_);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && SaysCorrupt(probe.lastError()))
        return {nullptr, Status::Corrupt, error};
    return {nullptr, Status::Unavailable, error};
}

// Returns false in every case, so that callers can write q.exec() || fail(q).
bool RecordsDatabase::fail(const QSqlQuery& q)
{
    lastError_ = q.lastError().text();
    return false;
}

bool RecordsDatabase::insert(const SheetRecord& sheet, Table table)
{
    // A single statement is one transaction of its own.
    QSqlQuery q(db_);
    if (!q.prepare(InsertStatement(table, server_)))
        return fail(q);
    BindSheet(q, sheet);
    return q.exec() || fail(q);
}

bool RecordsDatabase::insert(const std::vector<SheetRecord>& sheets, Table table)
{
    if (!db_.transaction()) {
        lastError_ = db_.lastError().text();
        return false;
    }
    QSqlQuery q(db_);
    bool ok = q.prepare(InsertStatement(table, server_));
    for (auto it = sheets.begin(); ok && it != sheets.end(); ++it) {
        BindSheet(q, *it);
        ok = q.exec();
    }
    if (ok && db_.commit())
        return true;
    lastError_ = q.lastError().isValid() ? q.lastError().text() : db_.lastError().text();
    db_.rollback();
    return false;
}

template <class Read>
std::optional<std::vector<SheetRecord>> RecordsDatabase::selectOf(const QString& columns, const QString& pupilKey,
                                                                  const QString& className, Table table, bool withName,
                                                                  Read read)
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE class_name = ? AND pupil_key = ? ORDER BY graded_at, uid")
                  .arg(columns, TableName(table)));
    q.addBindValue(Text(className));
    q.addBindValue(Text(pupilKey));
    if (!q.exec()) {
        fail(q);
        return std::nullopt;
    }
    std::vector<SheetRecord> sheets;
    SheetCheck check;
    leftOut_ = 0;
    while (q.next()) {
        std::optional<SheetRecord> s = read(q);
        if (s && check.sound(*s, withName))
            sheets.push_back(std::move(*s));
        else
            ++leftOut_;
    }
    if (q.lastError().isValid()) {
        fail(q);
        return std::nullopt;
    }
    return sheets;
}

std::optional<std::vector<SheetRecord>> RecordsDatabase::sheetsOf(const QString& pupilKey, Table table,
                                                                  const QString& className)
{
    return selectOf(StoredColumns(), pupilKey, className, table, true, ReadSheet);
}

std::optional<std::vector<SheetRecord>> RecordsDatabase::historyOf(const QString& pupilKey, Table table,
                                                                   const QString& className)
{
    return selectOf(QStringLiteral("uid, form, level, operation, score, most, seconds, graded_at"), pupilKey,
                    className, table, false,
                    [&pupilKey, &className](const QSqlQuery& q) -> std::optional<SheetRecord> {
                        Fields f(q);
                        SheetRecord s;
                        s.uid = f.text(0);
                        s.pupilKey = pupilKey;
                        s.className = className;
                        s.form = f.text(1);
                        s.level = f.whole(2);
                        s.operation = f.text(3);
                        s.score = f.whole(4);
                        s.most = f.whole(5);
                        s.seconds = f.whole(6);
                        s.gradedAt = f.wide(7);
                        if (!f.typed())
                            return std::nullopt;
                        return s;
                    });
}

std::optional<SheetTally> RecordsDatabase::tally(const QString& pupilKey, Table table, const QString& className)
{
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT count(*), max(graded_at) FROM %1 WHERE class_name = ? AND pupil_key = ?")
                  .arg(TableName(table)));
    q.addBindValue(Text(className));
    q.addBindValue(Text(pupilKey));
    if (!q.exec() || !q.next()) {
        fail(q);
        return std::nullopt;
    }
    return SheetTally{q.value(0).toLongLong(), q.value(1).toLongLong()};
}

bool RecordsDatabase::forEachSheet(const std::function<void(const SheetRecord&)>& visit, Table table,
                                   const std::optional<QString>& className)
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY graded_at, uid")
                  .arg(StoredColumns(), TableName(table),
                       className ? QStringLiteral(" WHERE class_name = ?") : QString()));
    if (className)
        q.addBindValue(Text(*className));
    if (!q.exec())
        return fail(q);
    SheetCheck check;
    leftOut_ = 0;
    while (q.next()) {
        if (const std::optional<SheetRecord> s = ReadSheet(q); s && check.sound(*s))
            visit(*s);
        else
            ++leftOut_;
    }
    // A read that stopped half-way says so only here.
    return !q.lastError().isValid() || fail(q);
}

std::optional<SheetRecord> RecordsDatabase::oldest(Table table)
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY graded_at, uid LIMIT 1").arg(StoredColumns(), TableName(table)))
        || !q.next()) {
        lastError_ = q.lastError().text();
        return std::nullopt;
    }
    return ReadSheetAsItIs(q);
}

// Removing a uid that is not in the table also succeeds.
bool RecordsDatabase::remove(const QString& uid, Table table)
{
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE uid = ?").arg(TableName(table)));
    q.addBindValue(uid);
    return q.exec() || fail(q);
}

qint64 RecordsDatabase::count(Table table)
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(TableName(table))) || !q.next()) {
        fail(q);
        return -1;
    }
    return q.value(0).toLongLong();
}

// When the check cannot run, the error text is returned in place of its report, so anything but
// "ok" means trouble.
QString RecordsDatabase::integrityCheck()
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        return q.lastError().text();
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString();
    return lines.join(QLatin1Char('\n'));
}

bool RecordsDatabase::connectionLost() const
{
    if (!server_)
        return false;
    const QVariant handle = db_.driver()->handle();
    // The cast below is right only for a variant that holds a PGconn pointer. PGconn is a typedef
    // of pg_conn, so either spelling of the type name is accepted; any other handle counts as
    // lost.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return true;
    auto* conn = *static_cast<PGconn* const*>(handle.constData());
    const LibPq* pq = LoadLibPq();
    // PQstatus tells what libpq last noticed and does not ask the server, so a broken network
    // shows here only after a statement has failed on it.
    return !conn || !pq || pq->status(conn) == CONNECTION_BAD;
}

} // namespace sansu
