#pragma once

#include "records/personal_best.h"
#include "records/records_view.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

class QThread;

namespace sansu {

class RecordsWorker;

// What the pupil is told about the records, once each.
enum class RecordsNotice {
    MovedAside, // the records file was damaged: kept aside, a new one begun with the sheets it still held
    CannotKeep, // a sheet could be kept neither on the machine nor on the server
};

// The records of graded sheets, for the user interface thread. Writing and
// reading happen on a thread of the store's own, with connections of its
// own, so a Grade never waits for a disk or a server. With a school server
// every sheet goes first into the outbox on the machine and from there to
// the server, in order, at once when it answers, else when it answers again.
class RecordsStore : public QObject, public RecordsSource {
    Q_OBJECT
public:
    struct Place {
        QString folder; // the folder of the records file on the machine
        QString server; // a libpq connection string; empty: the file alone keeps the sheets
    };
    explicit RecordsStore(Place place, QObject* parent = nullptr);
    // Waits until the sheets handed in are written on the machine.
    ~RecordsStore() override;

    // Hands a sheet over to be kept; returns at once.
    void record(const SheetRecord& sheet);
    // Reads a pupil's sheets and passes them to `done` on this thread, unless
    // `context` is gone by then.
    void readHistory(const QString& pupilKey, QObject* context, std::function<void(PupilHistory)> done) override;
    void watchSheets(const QString& pupilKey, QObject* context, std::function<void()> changed) override;
    // Reads a pupil's sheets ahead, for the records window and the pupil's
    // own bests (the pupil has signed in).
    void prepare(const QString& pupilKey);
    // Tries the server now rather than at the next retry.
    void retryServer();
    // Lets events run until every sheet handed in so far has been tried
    // (written, sent or given up); false when `ms` pass first.
    bool waitForIdle(int ms);
    // Sheets waiting on the machine for the server (0 without a server).
    int waitingForServer() const { return waiting_.load(); }

    static constexpr int kRetryMs = 30000;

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
    friend class RecordsWorker;
    QThread* thread_ = nullptr;
    RecordsWorker* worker_ = nullptr;
    std::atomic<int> pending_{0};
    std::atomic<int> waiting_{0};
};

} // namespace sansu
