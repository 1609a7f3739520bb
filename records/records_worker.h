#pragma once

#include "records/pupil_look.h"
#include "records/pupil_sheets.h"
#include "records/records_store.h"

#include <QObject>
#include <memory>

namespace sansu {

class OutboxSender;
class RecordsDatabase;
struct StoreLink;

// The store's half that writes on the machine, on its own thread: it owns
// the connection to the records file, which Qt SQL ties to the thread that
// made it, and never waits for the server. Without a server it also reads
// the pupil's sheets and keeps them (PupilSheets); with one, the sender
// does, and is handed each sheet kept for the pupil's bests.
class RecordsWorker : public QObject, private PupilReader {
public:
    RecordsWorker(std::shared_ptr<StoreLink> link, RecordsStore::Place place, OutboxSender* sender);
    ~RecordsWorker() override;

    void open();
    void write(const SheetRecord& sheet);
    // Without a server (the sender reads with one).
    PupilHistory read(const QString& pupilKey) { return sheets_.read(pupilKey); }
    // A pupil's look, kept in the machine's file whether or not a server
    // keeps the sheets: nullopt when none is kept or it cannot be read.
    std::optional<PupilLook> readLook(const QString& pupilKey);
    bool keepLook(const QString& pupilKey, const PupilLook& look);
    void close();

private:
    std::optional<SheetTally> tallyOf(const QString& pupilKey) override;
    PupilHistory readWhole(const QString& pupilKey) override;

    std::shared_ptr<StoreLink> link_;
    RecordsStore::Place place_;
    OutboxSender* sender_; // null without a server
    std::unique_ptr<RecordsDatabase> file_;
    // The machine's file is there but cannot be read (damaged, this user may
    // not read it, or made by a newer program).
    bool fileUnread_ = false;
    PupilSheets sheets_{*this};
    bool saidUnwritten_ = false;
};

} // namespace sansu
