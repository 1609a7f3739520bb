#pragma once

#include "records/pupil_sheets.h"
#include "records/records_store.h"
#include "records/server_setting.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <atomic>
#include <memory>

class QTimer;

namespace sansu {

class RecordsDatabase;
class ServerConnection;
struct StoreLink;

// The store's half that talks to the school's server, on a thread of its
// own: it sends the machine's outbox (through a connection of its own to
// the records file) and reads the pupils' sheets from the server. It
// connects when there is work, lets the connection go after a while without
// any, and after a failure waits longer each time (up to a bound, made a
// little shorter at random, so that a school's machines do not all come back
// at once). Every failure is said in the log once of each kind until the
// server answers again; sheets that have waited an hour or more while every
// try failed are told to the pupil once. The signed-in pupil's sheets are
// read and kept here (PupilSheets), and so their bests are told from here.
class OutboxSender : public QObject, private PupilReader {
public:
    // How the writer could open the machine's records file.
    enum class MachineFile {
        Writable,
        ReadOnly, // read, never written: its outbox is shown, not sent (a sheet sent could not leave it)
        Unread,   // there, but damaged, made by a newer program, or this user may not read it
        None,     // there is none, and none can be made
    };

    OutboxSender(std::shared_ptr<StoreLink> link, const RecordsStore::Place& place, RecordsStore::Timing timing);
    ~OutboxSender() override;

    // Opens the file's outbox (none: sheets go to the server straight from
    // the writer) and sends what waits in it.
    void open(const QString& filePath, MachineFile how);
    // From the writer's thread: the outbox has a new sheet.
    void sendSoon();
    // From the writer's thread: a sheet of the pupil is in the outbox; its
    // bests are worked out here.
    void kept(const SheetRecord& sheet);
    // A sheet the machine could not keep, for the server alone.
    void keepOnServer(const SheetRecord& sheet);
    PupilHistory read(const QString& pupilKey) { return sheets_.read(pupilKey); }
    void retryNow();
    void close();

private:
    bool connected(bool evenWhileWaiting);
    void send();
    void answered();
    void failed();
    void readFailed();
    void countWaiting();
    void rest();
    void tellBest(const SheetRecord& sheet);
    std::optional<SheetTally> tallyOf(const QString& pupilKey) override;
    PupilHistory readWhole(const QString& pupilKey) override;

    std::shared_ptr<StoreLink> link_;
    QString server_;
    QString className_;
    QString classRefusal_;
    RecordsStore::Timing timing_;
    ServerOptions options_;
    std::unique_ptr<RecordsDatabase> file_;
    MachineFile machine_ = MachineFile::None;
    std::unique_ptr<ServerConnection> connection_;
    PupilSheets sheets_{*this};
    QTimer* retry_ = nullptr;
    QTimer* idle_ = nullptr;
    QTimer* told_ = nullptr; // tells of sheets held by a setting that cannot be used
    QDeadlineTimer waitUntil_; // no connection is tried before this (after a failure)
    int failures_ = 0;
    bool down_ = false;
    QSet<QString> said_; // the kinds of failure said since the server last answered
    QSet<QString> saidRefusedReads_; // the kinds of refused read said in this run
    QElapsedTimer failingSince_; // the first of the failures since the server last answered
    bool saidUnsent_ = false;
    std::atomic<bool> sendQueued_{false};
};

} // namespace sansu
