#include "records/records_store.h"

#include "records/outbox.h"
#include "records/records_database.h"
#include "records/records_file.h"
#include "records/server_setting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <QSet>
#include <tuple>

namespace sansu {

using Table = RecordsDatabase::Table;

// The store's half on its own thread: it owns the connections, which Qt SQL
// ties to the thread that made them.
class RecordsWorker : public QObject {
public:
    RecordsWorker(RecordsStore& store, RecordsStore::Place place)
        : store_(store)
        , place_(std::move(place))
    {
    }

    void open();
    void write(const SheetRecord& sheet);
    PupilHistory read(const QString& pupilKey);
    PupilHistory readWhole(const QString& pupilKey);
    std::optional<SheetTally> tallyOf(const QString& pupilKey);
    void send();
    void close();
    void sendSoon();
    void done();

    std::atomic<bool> closing{false};

private:
    bool serverNamed() const { return !place_.server.isEmpty(); }
    bool connectServer();
    void lostServer(const QString& why);
    void tell(RecordsNotice what, int count = 0);
    void countWaiting();
    void tellBest(const SheetRecord& sheet);
    // Runs `step` on the store's thread (the user interface's) later.
    template <class F>
    void onStoreThread(F step)
    {
        QMetaObject::invokeMethod(&store_, std::move(step), Qt::QueuedConnection);
    }

    RecordsStore& store_;
    RecordsStore::Place place_;
    ServerOptions options_;
    std::unique_ptr<RecordsDatabase> file_;
    // The machine's file is there but cannot be read (damaged, this user may
    // not read it, or made by a newer program).
    bool fileUnread_ = false;
    HistoryCache history_;
    // The bests of the pupil whose sheets are kept, once read whole.
    QString bestsOf_;
    std::optional<PersonalBests> bests_;
    std::unique_ptr<RecordsDatabase> server_;
    QTimer* retry_ = nullptr;
    bool serverDown_ = false;
    bool sendQueued_ = false;
    bool toldMovedAside_ = false;
    bool toldCannotKeep_ = false;
    bool toldRefused_ = false; // in the log, once
};

void RecordsWorker::open()
{
    retry_ = new QTimer(this);
    retry_->setSingleShot(true);
    retry_->setInterval(RecordsStore::kRetryMs);
    connect(retry_, &QTimer::timeout, this, &RecordsWorker::send);

    FileOpening opened = OpenRecordsFile(place_.folder);
    if (!opened.movedAsideTo.isEmpty()) {
        qWarning("sansu6: the records file was damaged; it is kept as %s, and the %d sheets it still holds "
                 "readable are carried into a new one",
                 qUtf8Printable(opened.movedAsideTo), std::max(opened.carriedOver, 0));
        if (opened.carriedOver < 0)
            qWarning("sansu6: the sheets of the damaged file could not be written; they are still in %s",
                     qUtf8Printable(opened.movedAsideTo));
        tell(RecordsNotice::MovedAside, std::max(opened.carriedOver, 0));
    }
    using Status = RecordsDatabase::Status;
    const Status status = opened.opening.status;
    if (status == Status::Open || status == Status::ReadOnly)
        file_ = std::move(opened.opening.db);
    if (status == Status::ReadOnly)
        qWarning("sansu6: the records in %s can be read but not written; new sheets cannot be kept there",
                 qUtf8Printable(place_.folder));
    else if (status != Status::Open)
        qWarning("sansu6: the records cannot be kept in %s: %s", qUtf8Printable(place_.folder),
                 qUtf8Printable(opened.opening.error));
    fileUnread_ = status == Status::Unreadable || status == Status::Corrupt || status == Status::Newer;

    if (serverNamed()) {
        options_ = ServerConnectOptions(place_.server);
        if (!options_.refusal.isEmpty())
            qWarning("sansu6: %s; sheets wait on this machine", qUtf8Printable(options_.refusal));
        send();
    }
}

bool RecordsWorker::connectServer()
{
    if (server_ && !server_->connectionLost())
        return true;
    server_.reset();
    if (!options_.refusal.isEmpty())
        return false;
    RecordsDatabase::Opening opened = RecordsDatabase::openServer(options_.options);
    if (opened.status != RecordsDatabase::Status::Open) {
        lostServer(opened.error);
        return false;
    }
    server_ = std::move(opened.db);
    if (serverDown_)
        qInfo("sansu6: the records server (%s) answers again", qUtf8Printable(options_.shown));
    serverDown_ = false;
    return true;
}

void RecordsWorker::lostServer(const QString& why)
{
    server_.reset();
    if (!serverDown_)
        qWarning("sansu6: the records server (%s) cannot be reached; sheets wait on this machine: %s",
                 qUtf8Printable(options_.shown), qUtf8Printable(why.trimmed()));
    serverDown_ = true;
}

void RecordsWorker::write(const SheetRecord& sheet)
{
    bool kept = false;
    if (!serverNamed()) {
        kept = file_ && file_->insert(sheet, Table::Sheets);
    } else if (file_ && file_->insert(sheet, Table::Outbox)) {
        kept = true;
        sendSoon();
    } else {
        // Without the machine's outbox the sheet can only go straight to the server.
        kept = !closing && connectServer() && server_->insert(sheet, Table::Sheets);
    }
    if (!kept && file_)
        qWarning("sansu6: a sheet could not be written: %s", qUtf8Printable(file_->lastError()));
    if (!kept)
        tell(RecordsNotice::CannotKeep);

    onStoreThread([store = &store_, sheet, kept] {
        if (kept)
            emit store->sheetKept(sheet);
    });
    if (kept) {
        history_.add(sheet);
        tellBest(sheet);
    }
    done();
}

// Whether the sheet just kept beats the pupil's earlier ones: said only
// when all of them could be read (else an earlier, better sheet may be
// among those not read).
void RecordsWorker::tellBest(const SheetRecord& sheet)
{
    if (bestsOf_ != sheet.pupilKey || !bests_) {
        bests_.reset();
        bestsOf_ = sheet.pupilKey;
        if (serverDown_ && serverNamed())
            return;
        // Sheets left out as damaged are not shown either: the bests are of what is shown.
        PupilHistory before = read(sheet.pupilKey);
        if (before.serverUnread() || before.machineUnread)
            return;
        std::erase_if(before.sheets, [&sheet](const SheetRecord& s) { return s.uid == sheet.uid; });
        bests_.emplace(before.sheets);
    }
    const PersonalBest best = bests_->beaten(sheet);
    bests_->add(sheet);
    if (best.any())
        onStoreThread([store = &store_, sheet, best] { emit store->personalBest(sheet, best); });
}

// The sheets written meanwhile go together, after the window has heard of them.
void RecordsWorker::sendSoon()
{
    if (sendQueued_)
        return;
    sendQueued_ = true;
    ++store_.pending_;
    QMetaObject::invokeMethod(
        this,
        [this] {
            sendQueued_ = false;
            send();
            done();
        },
        Qt::QueuedConnection);
}

void RecordsWorker::done()
{
    if (store_.pending_.fetch_sub(1) == 1)
        onStoreThread([store = &store_] { emit store->idleNow(); });
}

void RecordsWorker::send()
{
    if (!file_ || closing)
        return;
    if (connectServer()) {
        const SendResult result = SendOutbox(*file_, *server_, &closing);
        if (!result.allSent && server_->connectionLost())
            lostServer(server_->lastError());
    }
    countWaiting();
    if (store_.waiting_.load() > 0 && !retry_->isActive())
        retry_->start();
}

void RecordsWorker::countWaiting()
{
    const qint64 n = file_ ? file_->count(Table::Outbox) : 0;
    store_.waiting_.store(static_cast<int>(std::max<qint64>(n, 0)));
}

// The pupil's sheets as read before, where the records still hold just
// those; else read again.
PupilHistory RecordsWorker::read(const QString& pupilKey)
{
    if (const std::optional<SheetTally> tally = tallyOf(pupilKey))
        if (std::optional<PupilHistory> kept = history_.get(pupilKey, *tally))
            return std::move(*kept);
    PupilHistory history = readWhole(pupilKey);
    history_.keep(pupilKey, history);
    return history;
}

// What the records hold of the pupil now. Only over a connection there
// already: a server that has to be reached again is reached by the read
// that follows, once.
std::optional<SheetTally> RecordsWorker::tallyOf(const QString& pupilKey)
{
    const bool serverThere = server_ && !server_->connectionLost();
    if ((serverNamed() && !serverThere) || (!file_ && (fileUnread_ || !serverNamed())))
        return std::nullopt;
    SheetTally tally;
    for (RecordsDatabase* db : {file_.get(), serverNamed() ? server_.get() : nullptr}) {
        if (!db)
            continue;
        const std::optional<SheetTally> t = db->tally(pupilKey, db == file_.get() && serverNamed() ? Table::Outbox : Table::Sheets);
        if (!t)
            return std::nullopt;
        tally.count += t->count;
        tally.lastGradedAt = std::max(tally.lastGradedAt, t->lastGradedAt);
    }
    return tally;
}

PupilHistory RecordsWorker::readWhole(const QString& pupilKey)
{
    PupilHistory history;
    const bool fileWritable = file_ && !file_->readOnly();
    if (!serverNamed()) {
        const auto sheets = file_ ? file_->historyOf(pupilKey) : std::nullopt;
        history.machineUnread = file_ ? !sheets : fileUnread_;
        history.cannotKeep = !fileWritable;
        if (sheets) {
            history.sheets = *sheets;
            history.leftOut = file_->leftOut();
        }
        return history;
    }
    std::optional<std::vector<SheetRecord>> fromServer;
    history.server = PupilHistory::Server::Unreachable;
    if (connectServer()) {
        fromServer = server_->historyOf(pupilKey);
        if (fromServer) {
            history.server = PupilHistory::Server::Read;
            history.leftOut = server_->leftOut();
        } else if (server_->connectionLost()) {
            lostServer(server_->lastError());
        } else {
            history.server = PupilHistory::Server::Refused;
            if (!toldRefused_)
                qWarning("sansu6: the records server (%s) gives no sheets: %s", qUtf8Printable(options_.shown),
                         qUtf8Printable(server_->lastError().trimmed()));
            toldRefused_ = true;
        }
    }
    history.cannotKeep = !fileWritable && history.server != PupilHistory::Server::Read;
    if (fromServer)
        history.sheets = std::move(*fromServer);
    history.machineUnread = fileUnread_;
    // Sheets still waiting for the server are the pupil's too.
    if (file_) {
        QSet<QString> seen;
        for (const SheetRecord& s : history.sheets)
            seen.insert(s.uid);
        const auto waiting = file_->historyOf(pupilKey, Table::Outbox);
        history.machineUnread = !waiting;
        if (waiting)
            history.leftOut += file_->leftOut();
        for (const SheetRecord& s : waiting.value_or(std::vector<SheetRecord>{}))
            if (!seen.contains(s.uid))
                history.sheets.push_back(s);
        std::sort(history.sheets.begin(), history.sheets.end(), [](const SheetRecord& a, const SheetRecord& b) {
            return std::tie(a.gradedAt, a.uid) < std::tie(b.gradedAt, b.uid);
        });
    }
    return history;
}

void RecordsWorker::tell(RecordsNotice what, int count)
{
    bool& told = what == RecordsNotice::MovedAside ? toldMovedAside_ : toldCannotKeep_;
    if (told)
        return;
    told = true;
    onStoreThread([store = &store_, what, count] { emit store->notice(what, count); });
}

void RecordsWorker::close()
{
    delete retry_;
    retry_ = nullptr;
    server_.reset();
    file_.reset();
    QThread::currentThread()->quit();
}

RecordsStore::RecordsStore(Place place, QObject* parent)
    : QObject(parent)
    , thread_(new QThread(this))
    , worker_(new RecordsWorker(*this, std::move(place)))
{
    thread_->setObjectName(QStringLiteral("records"));
    worker_->moveToThread(thread_);
    thread_->start();
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->open(); }, Qt::QueuedConnection);
}

RecordsStore::~RecordsStore()
{
    // The sheets handed in are written first (the queue runs in order, and
    // the hand-overs still waiting on this thread join it now); the server
    // gets what waits for it on the next run.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    worker_->closing = true;
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->close(); }, Qt::QueuedConnection);
    thread_->wait();
    delete worker_;
}

void RecordsStore::record(const SheetRecord& sheet)
{
    ++pending_;
    // Handed to the writer once this thread is back in its event loop, after
    // the repaint the handler asked for: woken at once, on a busy machine the
    // writer would take the processor from the rest of Grade's handler.
    QMetaObject::invokeMethod(
        this,
        [w = worker_, sheet] {
            QMetaObject::invokeMethod(w, [w, sheet] { w->write(sheet); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void RecordsStore::readHistory(const QString& pupilKey, QObject* context, std::function<void(PupilHistory)> done)
{
    QMetaObject::invokeMethod(
        worker_,
        [w = worker_, store = this, pupilKey, to = QPointer<QObject>(context), done = std::move(done)] {
            PupilHistory history = w->read(pupilKey);
            QMetaObject::invokeMethod(
                store,
                [to, done, history = std::move(history)]() mutable {
                    if (to)
                        done(std::move(history));
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void RecordsStore::watchSheets(const QString& pupilKey, QObject* context, std::function<void()> changed)
{
    connect(this, &RecordsStore::sheetKept, context, [pupilKey, changed = std::move(changed)](const SheetRecord& s) {
        if (s.pupilKey == pupilKey)
            changed();
    });
}

void RecordsStore::prepare(const QString& pupilKey)
{
    QMetaObject::invokeMethod(worker_, [w = worker_, pupilKey] { w->read(pupilKey); }, Qt::QueuedConnection);
}

void RecordsStore::retryServer()
{
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->send(); }, Qt::QueuedConnection);
}

bool RecordsStore::waitForIdle(int ms)
{
    // An idleNow queued before a later sheet was handed in arrives while
    // that sheet is still pending: wait on until the count is 0 in truth.
    const QDeadlineTimer deadline(ms);
    while (pending_.load() != 0 && !deadline.hasExpired()) {
        QEventLoop loop;
        connect(this, &RecordsStore::idleNow, &loop, &QEventLoop::quit);
        QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return pending_.load() == 0;
}

} // namespace sansu
