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

// What becomes of a records file that is not a sound database.
enum class WhenDamaged {
    // Moved aside (with its write-ahead log), named with the date and time;
    // a new one is begun, and every sheet the damaged file still holds
    // readable is carried into it. The program does this as it starts.
    KeepAsideAndCarryOver,
    // Left as it is (a teacher's command, which never changes the records).
    LeaveAlone,
};

// Opens the records file in `folder`. A folder it makes is readable by the
// user alone (0700), and so is a file it makes (0600); folders and files
// that exist keep their permissions. A file that cannot be written (a
// read-only folder) is opened for reading (status ReadOnly); a file this
// user may not read is left alone (Unreadable): neither is damage.
struct FileOpening {
    RecordsDatabase::Opening opening;
    QString movedAsideTo; // the damaged file's new path, when one was moved
    int carriedOver = 0;  // the sheets carried from it into the new file
};
FileOpening OpenRecordsFile(const QString& folder, const QDateTime& now = QDateTime::currentDateTime(),
                            WhenDamaged whenDamaged = WhenDamaged::KeepAsideAndCarryOver);

// Opens the records file in `folder` for reading only, changing nothing in
// it (a teacher's export or report): ReadOnly, or why it cannot be read.
// Without a file there are no records yet: an empty one is begun.
FileOpening OpenRecordsFileToRead(const QString& folder);

} // namespace sansu
