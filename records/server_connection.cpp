#include "records/server_connection.h"

#include "records/libpq_calls.h"
#include "records/records_schema.h"
#include "records/server_setting.h"
#include "records/sheet_check.h"

#include <QDeadlineTimer>
#include <atomic>
#include <cerrno>
#include <climits>
#include <poll.h>
#include <thread>

namespace sansu {
namespace {

// A statement given up on is cancelled on a thread of its own, since
// libpq's cancel waits for the server without a deadline; one at a time, so
// that a server that stays silent does not gather waiting threads.
void CancelAside(const LibPq& pq, PGcancel* cancel)
{
    static std::atomic<bool> running{false};
    if (!cancel)
        return;
    if (running.exchange(true)) {
        pq.freeCancel(cancel);
        return;
    }
    std::thread([&pq, cancel] {
        char error[256];
        pq.cancel(cancel, error, sizeof error);
        pq.freeCancel(cancel);
        running = false;
    }).detach();
}

// Errors whose message may quote a value of the sheet sent (data
// exceptions, broken constraints): only their code is said.
bool MayQuoteValues(const QString& sqlState)
{
    return sqlState.startsWith(QLatin1String("22")) || sqlState.startsWith(QLatin1String("23"));
}

QByteArray Text(const QString& s) { return s.toUtf8(); }

// The schema's steps taken through this connection.
class PqLink : public SchemaLink {
public:
    explicit PqLink(ServerConnection& c)
        : c_(c)
    {
    }
    bool isPostgres() const override { return true; }
    bool run(const QString& sql, QString* error, const QStringList& values) override
    {
        return exec(sql, values, error).has_value();
    }
    bool read(const QString& sql, std::vector<QStringList>* rows, QString* error) override
    {
        const auto result = exec(sql, {}, error);
        if (!result)
            return false;
        rows->clear();
        for (const std::vector<QByteArray>& r : result->rows) {
            QStringList& row = rows->emplace_back();
            for (const QByteArray& column : r)
                row << QString::fromUtf8(column);
        }
        return true;
    }

private:
    // The steps write `?` for a value, as Qt's drivers take it; libpq
    // numbers them ($1, $2, ...). No statement of the steps has a `?` of
    // its own in a text.
    std::optional<ServerConnection::Result> exec(const QString& sql, const QStringList& values, QString* error)
    {
        QString numbered;
        int n = 0;
        for (const QChar c : sql)
            numbered += c == u'?' ? QStringLiteral("$%1").arg(++n) : QString(c);
        std::vector<QByteArray> parameters;
        for (const QString& v : values)
            parameters.push_back(Text(v));
        auto result = c_.exec(numbered.toUtf8().constData(), parameters);
        if (!result && error)
            *error = c_.failureText();
        return result;
    }

    ServerConnection& c_;
};

} // namespace

ServerConnection::ServerConnection(const LibPq& pq, int wake)
    : pq_(pq)
    , wake_(wake)
{
}

ServerConnection::~ServerConnection() { giveUp(false); }

QString ServerConnection::libpqMessage() const
{
    return conn_ ? QString::fromUtf8(pq_.errorMessage(conn_)).trimmed() : QString();
}

bool ServerConnection::fail(Failure why, const QString& kind, const QString& text)
{
    failure_ = why;
    kind_ = kind;
    text_ = text;
    return false;
}

// Waits until the connection's socket can be read or written, the deadline
// passes or the program ends.
ServerConnection::Ready ServerConnection::wait(bool read, bool write, qint64 deadlineMs)
{
    const int socket = pq_.socket(conn_);
    if (socket < 0)
        return Ready::Failed;
    const QDeadlineTimer deadline(deadlineMs);
    for (;;) {
        pollfd fds[2] = {{socket, static_cast<short>((read ? POLLIN : 0) | (write ? POLLOUT : 0)), 0},
                         {wake_, POLLIN, 0}};
        const qint64 left = deadline.remainingTime();
        const int n = ::poll(fds, 2, static_cast<int>(std::min<qint64>(left, INT_MAX)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Ready::Failed;
        if (fds[1].revents != 0)
            return Ready::Stopped;
        if (n == 0)
            return Ready::TimedOut;
        return Ready::Yes;
    }
}

bool ServerConnection::failed(Ready why, const char* doing)
{
    switch (why) {
    case Ready::Stopped:
        giveUp(false);
        return fail(Failure::Stopped, QStringLiteral("stopped"), QStringLiteral("the program is ending"));
    case Ready::TimedOut:
        // Connected, the server may be working on the statement: it is
        // told to stop.
        giveUp(QLatin1String(doing) != QLatin1String("connecting"));
        return fail(Failure::TimedOut, QStringLiteral("timed out"),
                    QStringLiteral("the server did not answer in time while %1").arg(QLatin1String(doing)));
    case Ready::Failed:
    case Ready::Yes: break;
    }
    const QString message = libpqMessage();
    giveUp(false);
    return fail(Failure::Lost, QStringLiteral("lost"), QStringLiteral("the connection broke: %1").arg(message));
}

void ServerConnection::giveUp(bool cancel)
{
    if (!conn_)
        return;
    if (cancel)
        CancelAside(pq_, pq_.getCancel(conn_));
    // Not blocking: the last message to the server is sent if it can be, never waited for.
    pq_.finish(conn_);
    conn_ = nullptr;
}

bool ServerConnection::open(const ServerOptions& options)
{
    giveUp(false);
    failure_ = Failure::None;
    conn_ = pq_.connectStart(options.options.toUtf8().constData());
    if (!conn_)
        return fail(Failure::Unreachable, QStringLiteral("no memory"), QStringLiteral("out of memory"));
    // The server's notices (a table that is there already) are for no one here.
    pq_.setNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    const QDeadlineTimer deadline(options.connectTimeoutMs);
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    while (step != PGRES_POLLING_OK) {
        if (step == PGRES_POLLING_FAILED || pq_.status(conn_) == CONNECTION_BAD) {
            const QString why = libpqMessage();
            giveUp(false);
            return fail(Failure::Unreachable, why, why);
        }
        const Ready ready = wait(step == PGRES_POLLING_READING, step == PGRES_POLLING_WRITING,
                                 std::max<qint64>(deadline.remainingTime(), 0));
        if (ready != Ready::Yes)
            return failed(ready, "connecting");
        step = pq_.connectPoll(conn_);
    }
    if (pq_.setnonblocking(conn_, 1) != 0)
        return failed(Ready::Failed, "connecting");
    PqLink link(*this);
    QString error;
    switch (Migrate(link, &error)) {
    case MigrationResult::Done: failure_ = Failure::None; return true;
    case MigrationResult::Newer:
        giveUp(false);
        return fail(Failure::Newer, QStringLiteral("newer"),
                    QStringLiteral("the records on the server were made by a newer version of the program"));
    case MigrationResult::Older: giveUp(false); return fail(Failure::Older, QStringLiteral("older"), error);
    case MigrationResult::Failed: break;
    }
    giveUp(false);
    return false; // as the failing statement said
}

std::optional<ServerConnection::Result> ServerConnection::exec(const char* sql, const std::vector<QByteArray>& parameters)
{
    if (!conn_) {
        fail(Failure::Lost, QStringLiteral("lost"), QStringLiteral("not connected"));
        return std::nullopt;
    }
    const qint64 deadline = QDeadlineTimer(kStatementMs).deadline();
    const auto left = [deadline] { return std::max<qint64>(deadline - QDeadlineTimer::current().deadline(), 0); };
    std::vector<const char*> values;
    for (const QByteArray& p : parameters)
        values.push_back(p.constData());
    if (!pq_.sendQueryParams(conn_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0)) {
        failed(Ready::Failed, "sending");
        return std::nullopt;
    }
    for (int flushed; (flushed = pq_.flush(conn_)) != 0;) {
        const Ready ready = flushed < 0 ? Ready::Failed : wait(true, true, left());
        if (ready != Ready::Yes || !pq_.consumeInput(conn_)) {
            failed(ready, "sending");
            return std::nullopt;
        }
    }
    Result rows;
    QString sqlState;
    QString message;
    bool good = true;
    for (;;) {
        while (pq_.isBusy(conn_)) {
            const Ready ready = wait(true, false, left());
            if (ready != Ready::Yes || !pq_.consumeInput(conn_)) {
                failed(ready, "waiting for an answer");
                return std::nullopt;
            }
        }
        PGresult* result = pq_.getResult(conn_);
        if (!result)
            break;
        const ExecStatusType status = pq_.resultStatus(result);
        if (status == PGRES_TUPLES_OK && good) {
            const int n = pq_.ntuples(result);
            const int columns = pq_.nfields(result);
            for (int row = 0; row < n; ++row) {
                std::vector<QByteArray>& r = rows.rows.emplace_back();
                for (int column = 0; column < columns; ++column)
                    r.emplace_back(pq_.getvalue(result, row, column));
            }
        } else if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && good) {
            good = false;
            const char* code = pq_.resultErrorField(result, PG_DIAG_SQLSTATE);
            const char* primary = pq_.resultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
            sqlState = QString::fromLatin1(code ? code : "");
            message = QString::fromUtf8(primary ? primary : "");
        }
        pq_.clear(result);
    }
    if (good)
        return rows;
    if (sqlState.isEmpty() || sqlState.startsWith(QLatin1String("08")) || pq_.status(conn_) == CONNECTION_BAD) {
        failed(Ready::Failed, "sending");
        return std::nullopt;
    }
    fail(Failure::Refused, sqlState,
         MayQuoteValues(sqlState) ? QStringLiteral("error %1").arg(sqlState)
                                  : QStringLiteral("error %1: %2").arg(sqlState, message));
    return std::nullopt;
}

bool ServerConnection::insert(const SheetRecord& s)
{
    return exec("SELECT sansu_add_sheet($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)",
                {Text(s.uid), Text(s.pupilKey), Text(s.pupilName), Text(s.form), Text(s.title),
                 QByteArray::number(s.level), Text(s.operation), QByteArray::number(s.score),
                 QByteArray::number(s.most), QByteArray::number(s.seconds), QByteArray::number(s.gradedAt),
                 Text(s.version), Text(s.className)})
        .has_value();
}

std::optional<std::vector<SheetRecord>> ServerConnection::historyOf(const QString& className, const QString& pupilKey)
{
    const auto result = exec("SELECT uid, form, level, operation, score, most, seconds, graded_at "
                             "FROM sansu_pupil_sheets($1, $2)",
                             {Text(className), Text(pupilKey)});
    if (!result)
        return std::nullopt;
    std::vector<SheetRecord> sheets;
    SheetCheck check;
    leftOut_ = 0;
    for (const std::vector<QByteArray>& r : result->rows) {
        SheetRecord s;
        bool typed = r.size() == 8;
        if (typed) {
            const auto whole = [&typed](const QByteArray& b) {
                bool ok = false;
                const int n = b.toInt(&ok);
                typed = typed && ok;
                return n;
            };
            s.uid = QString::fromUtf8(r[0]);
            s.pupilKey = pupilKey;
            s.className = className;
            s.form = QString::fromUtf8(r[1]);
            s.level = whole(r[2]);
            s.operation = QString::fromUtf8(r[3]);
            s.score = whole(r[4]);
            s.most = whole(r[5]);
            s.seconds = whole(r[6]);
            bool ok = false;
            s.gradedAt = r[7].toLongLong(&ok);
            typed = typed && ok;
        }
        // A row changed on the server that cannot be right is left out, as from the machine's file.
        if (typed && check.sound(s, false))
            sheets.push_back(std::move(s));
        else
            ++leftOut_;
    }
    return sheets;
}

std::optional<SheetTally> ServerConnection::tally(const QString& className, const QString& pupilKey)
{
    const auto result = exec("SELECT sheets, last_graded_at FROM sansu_pupil_tally($1, $2)",
                             {Text(className), Text(pupilKey)});
    if (!result)
        return std::nullopt;
    if (result->rows.size() != 1 || result->rows[0].size() != 2) {
        fail(Failure::Refused, QStringLiteral("tally"), QStringLiteral("the count of a pupil's sheets came back unreadable"));
        return std::nullopt;
    }
    // max() of no rows is NULL, sent as an empty text: 0, as a table without the pupil's sheets says.
    return SheetTally{result->rows[0][0].toLongLong(), result->rows[0][1].toLongLong()};
}

} // namespace sansu
