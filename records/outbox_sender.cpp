#include "records/outbox_sender.h"

#include "records/class_name.h"
#include "records/history_merge.h"
#include "records/libpq_calls.h"
#include "records/records_database.h"
#include "records/server_connection.h"
#include "records/store_link.h"

#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <tuple>

namespace sansu {

using Table = RecordsDatabase::Table;

OutboxSender::OutboxSender(std::shared_ptr<StoreLink> link, const RecordsStore::Place& place,
                           RecordsStore::Timing timing)
    : link_(std::move(link))
    , server_(place.server)
    , className_(place.className)
    , classRefusal_(place.classRefusal)
    , timing_(timing)
{
}

OutboxSender::~OutboxSender() = default;

void OutboxSender::open(const QString& filePath, MachineFile how)
{
    retry_ = new QTimer(this);
    retry_->setSingleShot(true);
    connect(retry_, &QTimer::timeout, this, &OutboxSender::send);
    idle_ = new QTimer(this);
    idle_->setSingleShot(true);
    idle_->setInterval(timing_.idleCloseMs);
    connect(idle_, &QTimer::timeout, this, [this] { connection_.reset(); });

    options_ = ServerConnectOptions(server_);
    // A class the server could not keep holds every sheet on the machine.
    if (options_.refusal.isEmpty() && !classRefusal_.isEmpty())
        options_.refusal = classRefusal_;
    if (!options_.refusal.isEmpty()) {
        qWarning("sansu6: %s; sheets wait on this machine", qUtf8Printable(options_.refusal));
        // Nothing is tried, so nothing fails: sheets that wait as long as
        // for a server that fails are told all the same.
        auto* told = told_ = new QTimer(this);
        told->setInterval(std::chrono::milliseconds(timing_.unsentNoticeMs));
        connect(told, &QTimer::timeout, this, [this, told] {
            if (link_->waiting.load() == 0)
                return;
            link_->tellOnce(RecordsNotice::CannotSend);
            told->stop();
        });
        told->start();
    }
    machine_ = how;
    if (!filePath.isEmpty() && (how == MachineFile::Writable || how == MachineFile::ReadOnly)) {
        RecordsDatabase::Opening opened = how == MachineFile::Writable ? RecordsDatabase::openFile(filePath)
                                                                       : RecordsDatabase::openFileToRead(filePath);
        file_ = std::move(opened.db);
        if (!file_) {
            qWarning("sansu6: the sheets waiting on this machine cannot be read to be sent: %s",
                     qUtf8Printable(opened.error));
            machine_ = MachineFile::Unread;
        }
    }
    send();
}

bool OutboxSender::connected(bool evenWhileWaiting)
{
    if (connection_ && connection_->isOpen())
        return true;
    if (!options_.refusal.isEmpty() || link_->closing.load())
        return false;
    if (!evenWhileWaiting && !waitUntil_.hasExpired())
        return false;
    if (!connection_)
        connection_ = std::make_unique<ServerConnection>(*LoadLibPq(), link_->wake);
    if (!connection_->open(options_)) {
        failed();
        return false;
    }
    return true;
}

void OutboxSender::sendSoon()
{
    if (sendQueued_.exchange(true))
        return;
    ++link_->pending;
    QMetaObject::invokeMethod(
        this,
        [this] {
            sendQueued_ = false;
            send();
            link_->finishedOne();
        },
        Qt::QueuedConnection);
}

// Oldest first; a sheet leaves the outbox only once the server has it, and
// the server keeps a sheet once even when it arrives twice (a connection
// given up on after the server took the sheet), so every sheet arrives
// exactly once.
void OutboxSender::send()
{
    // A file that cannot be written keeps what waits in it: a sheet sent could not leave it.
    if (!file_ || file_->readOnly() || link_->closing.load())
        return;
    bool sentAll = false;
    if (file_->count(Table::Outbox) > 0 && connected(false)) {
        while (!link_->closing.load()) {
            std::optional<SheetRecord> next = file_->oldest(Table::Outbox);
            if (!next) {
                sentAll = file_->lastError().isEmpty(); // empty, rather than unreadable
                break;
            }
            // Kept while the class setting could not be used: of the class set now.
            if (!CheckedClass(next->className, {}).refusal.isEmpty())
                next->className = className_;
            if (!connection_->insert(*next)) {
                failed();
                break;
            }
            answered();
            if (!file_->remove(next->uid, Table::Outbox))
                break;
        }
        rest();
    }
    countWaiting();
    if (!sentAll && link_->waiting.load() > 0 && options_.refusal.isEmpty() && !retry_->isActive()
        && !link_->closing.load())
        retry_->start(static_cast<int>(std::max<qint64>(waitUntil_.remainingTime(), timing_.firstRetryMs / 2)));
}

void OutboxSender::kept(const SheetRecord& sheet)
{
    ++link_->pending;
    QMetaObject::invokeMethod(
        this,
        [this, sheet] {
            if (!link_->closing.load())
                tellBest(sheet);
            link_->finishedOne();
        },
        Qt::QueuedConnection);
}

void OutboxSender::keepOnServer(const SheetRecord& sheet)
{
    bool kept = false;
    if (connected(true)) {
        kept = connection_->insert(sheet);
        if (kept)
            answered();
        else
            failed();
        rest();
    }
    if (kept) {
        link_->keptOne(sheet);
        tellBest(sheet);
    } else {
        link_->tellOnce(RecordsNotice::CannotKeep);
    }
    link_->finishedOne();
}

void OutboxSender::tellBest(const SheetRecord& sheet)
{
    const PersonalBest best = sheets_.kept(sheet);
    if (best.any())
        link_->tellBest(sheet, best);
}

// A read that works says nothing of sending: a server may give sheets and
// refuse to take them, and until it takes one the failures of sending go
// on being counted (and the pupil told of sheets that wait). So only a
// sheet taken counts as the server answering again.

// What the server and the outbox hold of the pupil. The server is reached
// here when it is not connected (a connection is let go when idle); one
// that cannot be reached is not tried again by the read that follows (it
// waits out its retry), so a read reaches for the server once.
std::optional<SheetTally> OutboxSender::tallyOf(const QString& pupilKey)
{
    if (machine_ == MachineFile::Unread || !connected(false))
        return std::nullopt;
    std::optional<SheetTally> tally = connection_->tally(className_, pupilKey);
    if (!tally)
        readFailed();
    rest();
    if (tally && file_) {
        const std::optional<SheetTally> waiting = file_->tally(pupilKey, Table::Outbox, className_);
        if (!waiting)
            return std::nullopt;
        tally->count += waiting->count;
        tally->lastGradedAt = std::max(tally->lastGradedAt, waiting->lastGradedAt);
    }
    return tally;
}

PupilHistory OutboxSender::readWhole(const QString& pupilKey)
{
    PupilHistory history;
    std::optional<std::vector<SheetRecord>> fromServer;
    history.server = PupilHistory::Server::Unreachable;
    if (connected(false)) {
        fromServer = connection_->historyOf(className_, pupilKey);
        if (fromServer) {
            history.server = PupilHistory::Server::Read;
            history.leftOut = connection_->leftOut();
        } else {
            if (connection_->failure() == ServerConnection::Failure::Refused)
                history.server = PupilHistory::Server::Refused;
            readFailed();
        }
        rest();
    }
    const bool fileWritable = file_ && !file_->readOnly();
    history.cannotKeep = !fileWritable && history.server != PupilHistory::Server::Read;
    if (fromServer)
        history.sheets = std::move(*fromServer);
    history.machineUnread = machine_ == MachineFile::Unread;
    // Sheets still waiting for the server are the pupil's too.
    if (file_) {
        const auto waiting = file_->historyOf(pupilKey, Table::Outbox, className_);
        history.machineUnread = !waiting;
        if (waiting)
            history.leftOut += file_->leftOut();
        history.sheets = MergeHistory(std::move(history.sheets), waiting.value_or(std::vector<SheetRecord>{}));
    }
    return history;
}

void OutboxSender::retryNow()
{
    waitUntil_ = QDeadlineTimer();
    send();
}

void OutboxSender::answered()
{
    if (down_)
        qInfo("sansu6: the records server (%s) answers again", qUtf8Printable(options_.shown));
    down_ = false;
    failures_ = 0;
    failingSince_.invalidate();
    said_.clear();
    waitUntil_ = QDeadlineTimer();
}

// A read the server refused (this login may not read the sheets) is said
// once of each kind in a run, however often the server takes sheets
// meanwhile; the server answers, so sending goes on at its pace.
void OutboxSender::readFailed()
{
    if (!connection_ || connection_->failure() != ServerConnection::Failure::Refused) {
        failed();
        return;
    }
    const QString kind = connection_->failureKind();
    if (!saidRefusedReads_.contains(kind)) {
        saidRefusedReads_.insert(kind);
        qWarning("sansu6: the records server (%s) gives no sheets: %s", qUtf8Printable(options_.shown),
                 qUtf8Printable(connection_->failureText()));
    }
}

void OutboxSender::failed()
{
    using Failure = ServerConnection::Failure;
    const Failure why = connection_ ? connection_->failure() : Failure::None;
    if (why == Failure::Stopped || why == Failure::None)
        return;
    // Said once of each kind: an error of the server by its code, a
    // connection that failed by libpq's words.
    const QString kind = connection_->failureKind();
    if (!said_.contains(kind)) {
        said_.insert(kind);
        const char* what = why == Failure::Refused                            ? "refuses the sheets"
                         : why == Failure::Newer || why == Failure::Older       ? "cannot be used"
                         : why == Failure::TimedOut ? "does not answer"
                                                    : "cannot be reached";
        qWarning("sansu6: the records server (%s) %s; sheets wait on this machine: %s",
                 qUtf8Printable(options_.shown), what, qUtf8Printable(connection_->failureText()));
    }
    down_ = true;
    // Each failure waits longer, up to the bound, somewhere in its second half.
    const qint64 longest = std::min<qint64>(qint64(timing_.firstRetryMs) << std::min(failures_, 20), timing_.mostRetryMs);
    ++failures_;
    waitUntil_ = QDeadlineTimer(longest / 2 + QRandomGenerator::global()->bounded(longest / 2 + 1));
    // Sheets that have waited that long while every try failed are told of
    // once (measured in this run: a machine's clock may be wrong).
    if (!failingSince_.isValid())
        failingSince_.start();
    if (!saidUnsent_ && link_->waiting.load() > 0 && failingSince_.elapsed() >= timing_.unsentNoticeMs) {
        saidUnsent_ = true;
        link_->tellOnce(RecordsNotice::CannotSend);
    }
}

// The connection is let go once it has had no work for a while.
void OutboxSender::rest()
{
    if (connection_ && connection_->isOpen())
        idle_->start();
}

void OutboxSender::countWaiting()
{
    const qint64 n = file_ ? file_->count(Table::Outbox) : 0;
    link_->waiting.store(static_cast<int>(std::max<qint64>(n, 0)));
}

void OutboxSender::close()
{
    delete retry_;
    retry_ = nullptr;
    delete idle_;
    idle_ = nullptr;
    delete told_;
    told_ = nullptr;
    connection_.reset();
    {
        const std::lock_guard<std::mutex> lock(link_->fileClosing);
        file_.reset();
    }
    QThread::currentThread()->quit();
}

} // namespace sansu
