#pragma once

#include "records/history_cache.h"
#include "records/sheet_record.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

namespace sansu {

struct LibPq;
struct ServerOptions;

// The records store's connection to a school's server, made and used with
// libpq's asynchronous calls: every wait for the server (connecting, sending
// a statement, reading its answer) has a deadline, and every wait ends at
// once when `wake` becomes readable (the program is ending). A statement the
// server does not answer in time is cancelled and the connection given up,
// so a server that stops answering never holds the store for longer than
// the deadline. Belongs to one thread. The tables are made or brought up to
// date when it opens.
class ServerConnection {
public:
    enum class Failure {
        None,
        Unreachable, // could not connect (refused, no such host, too many connections, ...)
        TimedOut,    // the server did not answer in time
        Lost,        // the connection broke
        Refused,     // the server answered with an error (the connection is still good)
        Newer,       // the tables were made by a newer version of the program
        Older,       // the tables are missing or older, and this login may not change them
        Stopped,     // the program is ending
    };

    static constexpr int kStatementMs = 5000;

    ServerConnection(const LibPq& pq, int wake);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Connects within the options' bound and takes the schema's steps
    // where this login may (a classroom's login takes none: see
    // server_access.h).
    bool open(const ServerOptions& options);
    bool isOpen() const { return conn_ != nullptr; }
    // Everything below goes through the functions a classroom's login may
    // call, which keep it to its own class.
    // Keeps a sheet once (the same uid is kept once).
    bool insert(const SheetRecord& sheet);
    // What a table or a chart of a pupil's sheets needs, in the order
    // graded, without a sheet whose values cannot be right (see SheetCheck).
    std::optional<std::vector<SheetRecord>> historyOf(const QString& className, const QString& pupilKey);
    // How many sheets the last historyOf left out.
    int leftOut() const { return leftOut_; }
    // How many sheets of one pupil the server holds, and when the last was
    // graded (every row counted, sound or not).
    std::optional<SheetTally> tally(const QString& className, const QString& pupilKey);

    // Why the last step failed, and what a log may say of it: the server's
    // error code and its message (never a value of a sheet), or libpq's
    // message on connecting.
    Failure failure() const { return failure_; }
    const QString& failureKind() const { return kind_; }
    const QString& failureText() const { return text_; }

    // Runs one statement and gives its result (null on failure, said by
    // failure()). For the schema's steps.
    struct Result {
        std::vector<std::vector<QByteArray>> rows; // the texts PostgreSQL sends
    };
    std::optional<Result> exec(const char* sql, const std::vector<QByteArray>& parameters = {});

private:
    enum class Ready { Yes, TimedOut, Stopped, Failed };
    Ready wait(bool read, bool write, qint64 deadlineMs);
    bool fail(Failure why, const QString& kind, const QString& text);
    bool failed(Ready why, const char* doing);
    void giveUp(bool cancel);
    QString libpqMessage() const;

    const LibPq& pq_;
    int wake_;
    pg_conn* conn_ = nullptr;
    Failure failure_ = Failure::None;
    QString kind_;
    QString text_;
    int leftOut_ = 0;
};

} // namespace sansu
