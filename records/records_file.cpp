/*
 * Finds, makes and opens the records file, and replaces it when it is damaged. OpenRecordsFile()
 * makes the folder and an empty private file before SQLite opens it; a Corrupt result leads to one
 * move aside and one fresh start. The other failures leave the file where it is.
 */
#include "records/records_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace sansu {
namespace {

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool MakeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    // A folder cannot be entered without the execute bit, so it is added to the file permissions.
    return QDir().mkpath(folder)
        && QFile::setPermissions(folder, kUserOnly | QFileDevice::ExeOwner);
}

// SQLite makes its write-ahead log and shared-memory files with the
// permissions of the database file, so the file is made first, by us.
void MakeFile(const QString& path)
{
    QFile file(path);
    // NewOnly leaves a file alone that another program made since the test. A failure is not
    // reported here; opening the database shows it.
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kUserOnly);
}

QString MoveAside(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString target;
    // A name already taken, as by a second damaged file in the same second, gets -1, then -2,
    // after the time.
    for (int n = 0;; ++n) {
        target = info.dir().filePath(QStringLiteral("%1-corrupt-%2%3.%4")
                                         .arg(info.completeBaseName(), stamp,
                                              n ? QStringLiteral("-%1").arg(n) : QString(), info.suffix()));
        if (!QFileInfo::exists(target))
            break;
    }
    if (!QFile::rename(path, target))
        return {};
    // SQLite would take a log left under the old name for the new database's, so one that cannot
    // be renamed is deleted.
    for (const char* companion : {"-wal", "-shm"}) {
        const QString from = path + QLatin1String(companion);
        if (QFileInfo::exists(from) && !QFile::rename(from, target + QLatin1String(companion)))
            QFile::remove(from);
    }
    return target;
}

} // namespace

QString RecordsFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString RecordsFilePath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("records.sqlite")); }

FileOpening OpenRecordsFile(const QString& folder, const QDateTime& now)
{
    FileOpening result;
    if (folder.isEmpty() || !MakeFolder(folder)) {
        result.opening = {nullptr, RecordsDatabase::Status::Unavailable,
                          QStringLiteral("the folder %1 cannot be made").arg(folder)};
        return result;
    }
    const QString path = RecordsFilePath(folder);
    // A file this user cannot read is as good as lost: it is moved aside like a corrupt one.
    const QFileInfo file(path);
    if (file.exists() && !file.isReadable()) {
        result.opening.status = RecordsDatabase::Status::Corrupt;
    } else {
        MakeFile(path);
        result.opening = RecordsDatabase::openFile(path);
    }
    if (result.opening.status != RecordsDatabase::Status::Corrupt)
        return result;
    result.movedAsideTo = MoveAside(path, now);
    // Without the move a new file would have to overwrite the old one, so the opening ends as
    // Unavailable.
    if (result.movedAsideTo.isEmpty()) {
        result.opening.status = RecordsDatabase::Status::Unavailable;
        return result;
    }
    MakeFile(path);
    // This second result is final, even if Corrupt, so there is no endless round of moving aside.
    result.opening = RecordsDatabase::openFile(path);
    return result;
}

} // namespace sansu
