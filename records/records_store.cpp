#include "records/records_store.h"

#include "records/outbox_sender.h"
#include "records/records_worker.h"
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

RecordsStore::RecordsStore(Place place, QObject* parent)
    : RecordsStore(std::move(place), Timing{}, parent)
{
}

RecordsStore::RecordsStore(Place place, Timing timing, QObject* parent)
    : QObject(parent)
    , timing_(timing)
    , className_(place.className)
    , link_(std::make_shared<StoreLink>(this))
    , thread_(new QThread(this))
{
    if (!place.server.isEmpty()) {
        link_->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        // Not the store's child: should it not end in time, it is left running.
        serverThread_ = new QThread;
        serverThread_->setObjectName(QStringLiteral("records-server"));
        sender_ = new OutboxSender(link_, place, timing_);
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

void RecordsStore::record(const SheetRecord& graded)
{
    SheetRecord sheet = graded;
    sheet.className = className_;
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
    onReadingThread([pupilKey, answer](auto* reader) { answer(reader->read(pupilKey)); });
}

void RecordsStore::prepare(const QString& pupilKey)
{
    onReadingThread([pupilKey](auto* reader) { reader->read(pupilKey); });
}

// Without a server the writer reads; with one the sender does, and the
// step goes by way of the writer's thread so that it comes after the
// sender has opened the file the writer made ready.
template <class F>
void RecordsStore::onReadingThread(F step)
{
    if (!sender_) {
        QMetaObject::invokeMethod(worker_, [w = worker_, step] { step(w); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        worker_,
        [s = sender_, step] { QMetaObject::invokeMethod(s, [s, step] { step(s); }, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

template <class T>
void RecordsStore::onFileThread(std::function<T(RecordsWorker*)> step, QObject* context, std::function<void(T)> done)
{
    QMetaObject::invokeMethod(
        worker_,
        [store = this, w = worker_, step = std::move(step), to = QPointer<QObject>(context), done = std::move(done)] {
            T result = step(w);
            QMetaObject::invokeMethod(
                store,
                [to, done, result = std::move(result)] {
                    if (to)
                        done(result);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void RecordsStore::readLook(const QString& pupilKey, QObject* context,
                            std::function<void(std::optional<PupilLook>)> done)
{
    onFileThread<std::optional<PupilLook>>([pupilKey](RecordsWorker* w) { return w->readLook(pupilKey); }, context,
                                           std::move(done));
}

void RecordsStore::keepLook(const QString& pupilKey, const PupilLook& look, QObject* context,
                            std::function<void(bool kept)> done)
{
    onFileThread<bool>([pupilKey, look](RecordsWorker* w) { return w->keepLook(pupilKey, look); }, context,
                       std::move(done));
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
