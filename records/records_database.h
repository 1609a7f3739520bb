#pragma once

#include "records/history_cache.h"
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
        ReadOnly,    // the file can be read but not written (a read-only folder): db is set
        Corrupt,     // the file is not a sound SQLite database
        Unavailable, // the file cannot be made or written (a read-only folder)
        Unreadable,  // the file is there, but this user may not read it; left alone
        Newer,       // made by a newer version of the program; left alone
        Older,       // a server whose tables are missing or older, which this login may not change
        Unreachable, // the server did not answer, or refused the connection
    };

    struct Opening {
        std::unique_ptr<RecordsDatabase> db; // set when status is Open or ReadOnly
        Status status = Status::Unavailable;
        QString error;
    };

    // The SQLite file at `path`, in write-ahead logging, waiting for another
    // program's write rather than failing at once.
    static Opening openFile(const QString& path);
    // The SQLite file at `path` for reading only, as it is: nothing is
    // written to it or beside it (no log is made, no step of the schema
    // taken). ReadOnly when it can be read.
    static Opening openFileToRead(const QString& path);
    // The server named by connect options (ServerConnectOptions).
    static Opening openServer(const QString& connectOptions);

    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    bool isServer() const { return server_; }
    // Opened for reading only (openFileToRead).
    bool readOnly() const { return readOnly_; }

    // Keeps a sheet, in one short transaction. A sheet already kept (the same
    // uid) is kept once. False when it could not be written.
    bool insert(const SheetRecord& sheet, Table table = Table::Sheets);
    // Many sheets in one transaction (for tools and tests that fill a database).
    bool insert(const std::vector<SheetRecord>& sheets, Table table = Table::Sheets);
    // The reads below leave out a sheet whose values cannot be right (see
    // SheetCheck): a row changed inside the file. How many the last read
    // left out:
    int leftOut() const { return leftOut_; }

    // A pupil is a class and a name: the reads of one pupil name both (the
    // class without a name by default, the empty text).
    // The sheets of one pupil, in the order they were graded.
    std::optional<std::vector<SheetRecord>> sheetsOf(const QString& pupilKey, Table table = Table::Sheets,
                                                     const QString& className = {});
    // The same with only what a table or a chart of them needs (uid, drill,
    // level, operation, score, most, seconds, time; the pupil's key and
    // class): a window reads them quicker.
    std::optional<std::vector<SheetRecord>> historyOf(const QString& pupilKey, Table table = Table::Sheets,
                                                      const QString& className = {});
    // How many sheets of one pupil the table holds, and when the last was
    // graded (every row counted, sound or not).
    std::optional<SheetTally> tally(const QString& pupilKey, Table table = Table::Sheets,
                                    const QString& className = {});
    // Every sheet (of one class, when `className` is given), in the order
    // graded, one at a time.
    bool forEachSheet(const std::function<void(const SheetRecord&)>& visit, Table table = Table::Sheets,
                      const std::optional<QString>& className = std::nullopt);
    // The sheet graded first among those waiting in the outbox, as it is
    // (one that cannot be right goes to the server too, which leaves it out
    // of what it shows: nothing of the machine's is held back).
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
    std::optional<std::vector<SheetRecord>> selectOf(const QString& columns, const QString& pupilKey,
                                                     const QString& className, Table table, bool withName, Read read);

    QSqlDatabase db_;
    QString name_;
    bool server_ = false;
    bool readOnly_ = false;
    int leftOut_ = 0;
    QString lastError_;
};

} // namespace sansu
