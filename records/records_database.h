#pragma once

#include "records/sheet_record.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sansu {

// One connection to the records: a SQLite file or a PostgreSQL server, with
// the tables made or brought up to date when it opens. A connection belongs
// to the thread that opened it (Qt SQL allows no other). Every value goes in
// as a bound parameter; no statement is built from a text of the outside.
class RecordsDatabase {
public:
    enum class Table { Sheets, Outbox };
    enum class Status {
        Open,
        Corrupt,     // the file is not a sound SQLite database
        Unavailable, // the file cannot be made or written (a read-only folder)
        Newer,       // made by a newer version of the program; left alone
        Unreachable, // the server did not answer, or refused the connection
    };

    struct Opening {
        std::unique_ptr<RecordsDatabase> db; // set when status is Open
        Status status = Status::Unavailable;
        QString error;
    };

    // The SQLite file at `path`, in write-ahead logging, waiting for another
    // program's write rather than failing at once.
    static Opening openFile(const QString& path);
    // The server named by connect options (ServerConnectOptions).
    static Opening openServer(const QString& connectOptions);

    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    bool isServer() const { return server_; }

    // Keeps a sheet, in one short transaction. A sheet already kept (the same
    // uid) is kept once. False when it could not be written.
    bool insert(const SheetRecord& sheet, Table table = Table::Sheets);
    // Many sheets in one transaction (for tools and tests that fill a database).
    bool insert(const std::vector<SheetRecord>& sheets, Table table = Table::Sheets);
    // The sheets of one pupil, in the order they were graded.
    std::optional<std::vector<SheetRecord>> sheetsOf(const QString& pupilKey, Table table = Table::Sheets);
    // The same with only what a table or a chart of them needs (uid, drill,
    // level, operation, score, most, seconds, time; the pupil's key): a
    // window reads them quicker.
    std::optional<std::vector<SheetRecord>> historyOf(const QString& pupilKey, Table table = Table::Sheets);
    // Every sheet, in the order graded, one at a time.
    bool forEachSheet(const std::function<void(const SheetRecord&)>& visit, Table table = Table::Sheets);
    // The sheet graded first among those waiting in the outbox.
    std::optional<SheetRecord> oldest(Table table = Table::Outbox);
    bool remove(const QString& uid, Table table = Table::Outbox);
    // How many sheets the table holds; -1 when it cannot be read.
    qint64 count(Table table = Table::Sheets);
    // SQLite's full integrity check: "ok", or what is wrong.
    QString integrityCheck();

    // Why the last step failed.
    QString lastError() const { return lastError_; }
    // Whether the server connection is gone (the server stopped, the network went away).
    bool connectionLost() const;

    QSqlDatabase& connection() { return db_; }

private:
    RecordsDatabase(QSqlDatabase db, bool server);
    static Opening finishOpening(std::unique_ptr<RecordsDatabase> db);
    bool fail(const class QSqlQuery& q);
    template <class Read>
    std::optional<std::vector<SheetRecord>> selectOf(const QString& columns, const QString& pupilKey, Table table,
                                                     Read read);

    QSqlDatabase db_;
    QString name_;
    bool server_ = false;
    QString lastError_;
};

} // namespace sansu
