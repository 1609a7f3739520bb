#include "records/records_database.h"

#include "records/libpq_calls.h"
#include "records/records_schema.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace sansu {
namespace {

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
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    constexpr int kCorrupt = 11;
    constexpr int kNotADatabase = 26;
    return ok && (code == kCorrupt || code == kNotADatabase);
}

SheetRecord ReadSheet(const QSqlQuery& q)
{
    SheetRecord s;
    s.uid = q.value(0).toString();
    s.pupilKey = q.value(1).toString();
    s.pupilName = q.value(2).toString();
    s.form = q.value(3).toString();
    s.title = q.value(4).toString();
    s.level = q.value(5).toInt();
    s.operation = q.value(6).toString();
    s.score = q.value(7).toInt();
    s.most = q.value(8).toInt();
    s.seconds = q.value(9).toInt();
    s.gradedAt = q.value(10).toLongLong();
    s.version = q.value(11).toString();
    return s;
}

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
}

QString InsertStatement(RecordsDatabase::Table table)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING")
        .arg(TableName(table), SheetColumns());
}

} // namespace

RecordsDatabase::RecordsDatabase(QSqlDatabase db, bool server)
    : db_(std::move(db))
    , name_(db_.connectionName())
    , server_(server)
{
}

RecordsDatabase::~RecordsDatabase()
{
    db_.close();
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
    records->db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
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
        if (!q.exec(QLatin1String(pragma))) {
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

bool RecordsDatabase::fail(const QSqlQuery& q)
{
    lastError_ = q.lastError().text();
    return false;
}

bool RecordsDatabase::insert(const SheetRecord& sheet, Table table)
{
    // A single statement is one transaction of its own.
    QSqlQuery q(db_);
    if (!q.prepare(InsertStatement(table)))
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
    bool ok = q.prepare(InsertStatement(table));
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
                                                                  Table table, Read read)
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE pupil_key = ? ORDER BY graded_at, uid").arg(columns, TableName(table)));
    q.addBindValue(Text(pupilKey));
    if (!q.exec()) {
        fail(q);
        return std::nullopt;
    }
    std::vector<SheetRecord> sheets;
    while (q.next())
        sheets.push_back(read(q));
    if (q.lastError().isValid()) {
        fail(q);
        return std::nullopt;
    }
    return sheets;
}

std::optional<std::vector<SheetRecord>> RecordsDatabase::sheetsOf(const QString& pupilKey, Table table)
{
    return selectOf(SheetColumns(), pupilKey, table, ReadSheet);
}

std::optional<std::vector<SheetRecord>> RecordsDatabase::historyOf(const QString& pupilKey, Table table)
{
    return selectOf(QStringLiteral("uid, form, level, operation, score, most, seconds, graded_at"), pupilKey, table,
                    [&pupilKey](const QSqlQuery& q) {
                        SheetRecord s;
                        s.uid = q.value(0).toString();
                        s.pupilKey = pupilKey;
                        s.form = q.value(1).toString();
                        s.level = q.value(2).toInt();
                        s.operation = q.value(3).toString();
                        s.score = q.value(4).toInt();
                        s.most = q.value(5).toInt();
                        s.seconds = q.value(6).toInt();
                        s.gradedAt = q.value(7).toLongLong();
                        return s;
                    });
}

bool RecordsDatabase::forEachSheet(const std::function<void(const SheetRecord&)>& visit, Table table)
{
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY graded_at, uid").arg(SheetColumns(), TableName(table))))
        return fail(q);
    while (q.next())
        visit(ReadSheet(q));
    // A read that stopped half-way says so only here.
    return !q.lastError().isValid() || fail(q);
}

std::optional<SheetRecord> RecordsDatabase::oldest(Table table)
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY graded_at, uid LIMIT 1").arg(SheetColumns(), TableName(table)))
        || !q.next()) {
        lastError_ = q.lastError().text();
        return std::nullopt;
    }
    return ReadSheet(q);
}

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
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return true;
    auto* conn = *static_cast<PGconn* const*>(handle.constData());
    const LibPq* pq = LoadLibPq();
    return !conn || !pq || pq->status(conn) == CONNECTION_BAD;
}

} // namespace sansu
