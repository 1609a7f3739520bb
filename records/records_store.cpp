#include "records/records_store.h"

#include "records/outbox_sender.h"
#include "records/records_database.h"
#include "records/records_file.h"
#include "records/store_link.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>
#include <sys/eventfd.h>
#include <unistd.h>

namespace sansu {

using Table = RecordsDatabase::Table;

// The store's half that writes on the machine, on its own thread: it owns
// the connection to the records file, which Qt SQL ties to the thread that
// made it, and never waits for the server.
class RecordsWorker : public QObject {
public:
    RecordsWorker(std::shared_ptr<StoreLink> link, RecordsStore::Place place, OutboxSender* sender)
        : link_(std::move(link))
        , place_(std::move(place))
        , sender_(sender)
    {
    }

    void open();
    void write(const SheetRecord& sheet);
    // Without a server (the sender reads with one).
    PupilHistory read(const QString& pupilKey);
    void close();

private:
    std::shared_ptr<StoreLink> link_;
    RecordsStore::Place place_;
    OutboxSender* sender_; // null without a server
    std::unique_ptr<RecordsDatabase> file_;
    bool saidUnwritten_ = false;
};

void RecordsWorker::open()
{
    FileOpening opened = OpenRecordsFile(place_.folder);
    if (!opened.movedAsideTo.isEmpty()) {
        qWarning("sansu6: the records file was damaged; it is kept as %s and a new one is begun",
                 qUtf8Printable(opened.movedAsideTo));
        link_->tellOnce(RecordsNotice::MovedAside);
    }
    if (opened.opening.status == RecordsDatabase::Status::Open)
        file_ = std::move(opened.opening.db);
    else
        qWarning("sansu6: the records cannot be kept in %s: %s", qUtf8Printable(place_.folder),
                 qUtf8Printable(opened.opening.error));
    if (sender_) {
        if (file_)
            link_->waiting = static_cast<int>(std::max<qint64>(file_->count(Table::Outbox), 0));
        // Once the file is there (a damaged one moved aside first), the
        // sender opens it with a connection of its own.
        const QString path = file_ ? RecordsFilePath(place_.folder) : QString();
        QMetaObject::invokeMethod(sender_, [s = sender_, path] { s->open(path); }, Qt::QueuedConnection);
    }
}

void RecordsWorker::write(const SheetRecord& sheet)
{
    const bool written = file_ && file_->insert(sheet, sender_ ? Table::Outbox : Table::Sheets);
    if (!written && file_ && !saidUnwritten_) {
        // A full disk fails every sheet alike: said once.
        saidUnwritten_ = true;
        qWarning("sansu6: a sheet could not be written (and later ones that cannot are not said again): %s",
                 qUtf8Printable(file_->lastError()));
    }
    if (written) {
        link_->keptOne(sheet);
        if (sender_) {
            link_->waiting = static_cast<int>(std::max<qint64>(file_->count(Table::Outbox), 0));
            sender_->sendSoon();
        }
    } else if (sender_ && !link_->closing) {
        // Without the machine's outbox the sheet can only go straight to the server.
        ++link_->pending;
        QMetaObject::invokeMethod(sender_, [s = sender_, sheet] { s->keepOnServer(sheet); }, Qt::QueuedConnection);
    } else {
        link_->tellOnce(RecordsNotice::CannotKeep);
    }
    link_->finishedOne();
}

PupilHistory RecordsWorker::read(const QString& pupilKey)
{
    PupilHistory history;
    const auto sheets = file_ ? file_->historyOf(pupilKey) : std::nullopt;
    history.partial = !sheets;
    if (sheets)
        history.sheets = *sheets;
    return history;
}

void RecordsWorker::close()
{
    file_.reset();
    QThread::currentThread()->quit();
}

RecordsStore::RecordsStore(Place place, QObject* parent)
    : RecordsStore(std::move(place), Timing{}, parent)
{
}

RecordsStore::RecordsStore(Place place, Timing timing, QObject* parent)
    : QObject(parent)
    , timing_(timing)
    , link_(std::make_shared<StoreLink>(this))
    , thread_(new QThread(this))
{
    if (!place.server.isEmpty()) {
        link_->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        // Not the store's child: should it not end in time, it is left running.
        serverThread_ = new QThread;
        serverThread_->setObjectName(QStringLiteral("records-server"));
        sender_ = new OutboxSender(link_, place.server, timing_);
        sender_->moveToThread(serverThread_);
        serverThread_->start();
    }
    worker_ = new RecordsWorker(link_, std::move(place), sender_);
    thread_->setObjectName(QStringLiteral("records"));
    worker_->moveToThread(thread_);
    thread_->start();
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->open(); }, Qt::QueuedConnection);
}

RecordsStore::~RecordsStore()
{
    const QDeadlineTimer serverDeadline(timing_.exitWaitMs);
    link_->closing = true;
    if (sender_) {
        // Every wait for the server ends now; what it was sending stays in
        // the outbox, and the server keeps a sheet once, should it have
        // taken it all the same.
        const quint64 one = 1;
        if (link_->wake >= 0 && ::write(link_->wake, &one, sizeof one) < 0)
            qWarning("sansu6: the records server's thread could not be told to stop");
        QMetaObject::invokeMethod(sender_, [s = sender_] { s->close(); }, Qt::QueuedConnection);
    }
    // The sheets handed in are written first (the queue runs in order, and
    // the hand-overs still waiting on this thread join it now): this thread
    // waits only for the machine's disk.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->close(); }, Qt::QueuedConnection);
    thread_->wait();
    delete worker_;
    link_->detach();
    if (serverThread_) {
        if (serverThread_->wait(serverDeadline)) {
            delete sender_;
            delete serverThread_;
            ::close(link_->wake);
        } else {
            // Held where no deadline reaches (a host name being looked up):
            // left to end by itself, or with the program.
            qWarning("sansu6: the records server's thread did not end in time; the sheets it had not sent wait "
                     "on this machine");
        }
    }
}

void RecordsStore::record(const SheetRecord& sheet)
{
    ++link_->pending;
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
    const auto answer = [store = this, to = QPointer<QObject>(context), done = std::move(done)](PupilHistory history) {
        QMetaObject::invokeMethod(
            store,
            [to, done, history = std::move(history)]() mutable {
                if (to)
                    done(std::move(history));
            },
            Qt::QueuedConnection);
    };
    if (sender_)
        QMetaObject::invokeMethod(sender_, [s = sender_, pupilKey, answer] { answer(s->read(pupilKey)); },
                                  Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(worker_, [w = worker_, pupilKey, answer] { answer(w->read(pupilKey)); },
                                  Qt::QueuedConnection);
}

void RecordsStore::watchSheets(const QString& pupilKey, QObject* context, std::function<void()> changed)
{
    connect(this, &RecordsStore::sheetKept, context, [pupilKey, changed = std::move(changed)](const SheetRecord& s) {
        if (s.pupilKey == pupilKey)
            changed();
    });
}

void RecordsStore::retryServer()
{
    if (sender_)
        QMetaObject::invokeMethod(sender_, [s = sender_] { s->retryNow(); }, Qt::QueuedConnection);
}

int RecordsStore::waitingForServer() const { return link_->waiting.load(); }

bool RecordsStore::waitForIdle(int ms)
{
    // An idleNow queued before a later sheet was handed in arrives while
    // that sheet is still pending: wait on until the count is 0 in truth.
    const QDeadlineTimer deadline(ms);
    while (link_->pending.load() != 0 && !deadline.hasExpired()) {
        QEventLoop loop;
        connect(this, &RecordsStore::idleNow, &loop, &QEventLoop::quit);
        QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return link_->pending.load() == 0;
}

} // namespace sansu
