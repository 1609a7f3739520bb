#pragma once

#include "records/personal_best.h"
#include "records/pupil_look.h"
#include "records/records_view.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace sansu {

class RecordsWorker;
class OutboxSender;
struct StoreLink;

// What the pupil is told about the records, once each.
enum class RecordsNotice {
    MovedAside, // the records file was damaged: kept aside, a new one begun with the sheets it still held
    CannotKeep, // a sheet could be kept neither on the machine nor on the server
    CannotSend, // sheets have waited on the machine an hour while the server took none
};

// The records of graded sheets, for the user interface thread. Writing and
// reading happen on threads of the store's own, with connections of their
// own, so a Grade never waits for a disk or a server. With a school server
// every sheet goes first into the outbox on the machine, on a thread that
// never waits for the server, and from there to the server, in order, on a
// thread of its own: at once when it answers, else when it answers again.
// The server is connected to when there is something to send or to read,
// and let go after a while without work, so that a school's machines share
// the connections its server allows.
class RecordsStore : public QObject, public RecordsSource {
    Q_OBJECT
public:
    struct Place {
        QString folder; // the folder of the records file on the machine
        QString server; // a libpq connection string; empty: the file alone keeps the sheets
        // The machine's class (ClassKey; empty: the class without a name).
        // Every sheet kept is of it, and a pupil's sheets are read in it.
        QString className = {};
        // Why the class setting cannot be used (class_name.h), empty when it
        // can: the sheets are then kept on the machine under the name as set,
        // and none goes to the server until the setting is mended.
        QString classRefusal = {};
    };
    // How the store paces its work with a server.
    struct Timing {
        int idleCloseMs = 30000;  // a connection without work for this long is closed
        int firstRetryMs = 1000;  // the wait before trying a server that failed again, doubled
        int mostRetryMs = 30000;  // at each failure up to this, and made a little shorter at random
        int exitWaitMs = 2000;    // the most the end of the program waits for the server's thread
        qint64 unsentNoticeMs = 3600 * 1000; // failing this long with sheets waiting is told (CannotSend)
    };
    explicit RecordsStore(Place place, QObject* parent = nullptr);
    RecordsStore(Place place, Timing timing, QObject* parent = nullptr);
    // Waits until the sheets handed in are written on the machine; what
    // waits for the server stays in the outbox for the next run.
    ~RecordsStore() override;

    // Hands a sheet over to be kept, as one of the machine's class; returns at once.
    void record(const SheetRecord& sheet);
    // Reads a pupil's sheets and passes them to `done` on this thread, unless
    // `context` is gone by then.
    void readHistory(const QString& pupilKey, QObject* context, std::function<void(PupilHistory)> done) override;
    void watchSheets(const QString& pupilKey, QObject* context, std::function<void()> changed) override;
    // Reads a pupil's sheets ahead, for the records window and the pupil's
    // own bests (the pupil has signed in).
    void prepare(const QString& pupilKey);
    // The pupil's look settings kept on this machine (nullopt: none kept, or
    // they cannot be read), passed to `done` on this thread unless
    // `context` is gone by then.
    void readLook(const QString& pupilKey, QObject* context, std::function<void(std::optional<PupilLook>)> done);
    // Keeps them in place of those kept before; `done` is told whether they
    // were kept.
    void keepLook(const QString& pupilKey, const PupilLook& look, QObject* context, std::function<void(bool kept)> done);
    // Tries the server now rather than at the next retry.
    void retryServer();
    // Lets events run until every sheet handed in so far has been tried
    // (written, sent or given up); false when `ms` pass first.
    bool waitForIdle(int ms);
    // Sheets waiting on the machine for the server (0 without a server).
    int waitingForServer() const;

signals:
    // A sheet is kept on the machine or on the server.
    void sheetKept(const SheetRecord& sheet);
    // `count`: for MovedAside, the sheets carried into the new file.
    void notice(RecordsNotice what, int count);
    // The signed-in pupil's sheet just kept is better than every earlier one
    // of its drill, level and operation (said only when all of those could
    // be read).
    void personalBest(const SheetRecord& sheet, const PersonalBest& best);
    // Every sheet handed in so far has been tried (for waitForIdle).
    void idleNow();

private:
    template <class F>
    void onReadingThread(F step);
    // Runs `step` on the writer's thread and hands what it gives to `done`
    // here, unless `context` is gone by then.
    template <class T>
    void onFileThread(std::function<T(RecordsWorker*)> step, QObject* context, std::function<void(T)> done);

    Timing timing_;
    QString className_;
    std::shared_ptr<StoreLink> link_;
    QThread* thread_ = nullptr;
    RecordsWorker* worker_ = nullptr;
    QThread* serverThread_ = nullptr;
    OutboxSender* sender_ = nullptr;
};

} // namespace sansu
