#pragma once

#include "records/records_database.h"
#include "records/records_store.h"

#include <memory>

namespace sansu {

// Where this machine keeps its records and its teacher reads them, from
// the settings (server_setting.h, class_name.h).
struct RecordsPlaces {
    RecordsStore::Place machine; // the folder, the classroom's server and the class
    QString teacherServer;       // the teacher's connection string; empty when none is set
};
RecordsPlaces RecordsPlacesFromSettings();

// The records a teacher's command reads, opened on the calling thread:
//  - without a server, the file on the machine;
//  - with the teacher's connection, the school's server through it, after
//    this machine's outbox has been sent through the classroom's
//    connection (so that its sheets are in what is read);
//  - with the classroom's connection alone, nothing: a classroom's login
//    reads one pupil of its class, never the class, and `error` names the
//    setting a teacher's connection goes in.
struct RecordsAccess {
    std::unique_ptr<RecordsDatabase> db;
    QString error; // English, for the command line; empty when db is set
};
RecordsAccess OpenRecordsToRead(const RecordsPlaces& places);

} // namespace sansu
