#pragma once

#include "records/records_database.h"
#include "records/records_store.h"

#include <memory>

namespace sansu {

// The records a teacher's command reads, opened on the calling thread: the
// file on the machine, or the school's server after this machine's outbox
// has been sent to it (so that its sheets are in what is read).
struct RecordsAccess {
    std::unique_ptr<RecordsDatabase> db;
    QString error; // English, for the command line; empty when db is set
};
RecordsAccess OpenRecordsToRead(const RecordsStore::Place& place);

} // namespace sansu
