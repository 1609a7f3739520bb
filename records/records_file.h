#pragma once

#include "records/records_database.h"

#include <QDateTime>
#include <QString>

namespace sansu {

// The folder the records file lives in: the program's data folder of the
// user (~/.local/share/sansu6).
QString RecordsFolder();

// The records file of a folder.
QString RecordsFilePath(const QString& folder);

// Opens the records file in `folder`. A folder it makes is readable by the
// user alone (0700), and so is a file it makes (0600); folders and files
// that exist keep their permissions. A file that is not a sound database is
// moved aside (with its write-ahead log), named with the date and time, and a
// new one is begun.
struct FileOpening {
    RecordsDatabase::Opening opening;
    QString movedAsideTo; // the corrupt file's new path, when one was moved
};
FileOpening OpenRecordsFile(const QString& folder, const QDateTime& now = QDateTime::currentDateTime());

} // namespace sansu
