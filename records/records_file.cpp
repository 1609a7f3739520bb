/*
 * Opens the SQLite file that keeps the records, making the folder and file first when they are
 * missing. Access is checked before anything is made or opened, so a permission fault never
 * reaches the path that moves a damaged file. A file that does not open normally is tried for
 * reading; one reported Corrupt is, if the caller allows it, renamed, replaced by a new database
 * and its sheets carried over. The outcome travels in one FileOpening.
 */
#include "records/records_file.h"

#include "records/file_salvage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace sansu {
namespace {

using Status = RecordsDatabase::Status;

constexpr QFileDevice::Permissions kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool MakeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    return QDir().mkpath(folder)
        && QFile::setPermissions(folder, kUserOnly | QFileDevice::ExeOwner);
}

// SQLite makes its write-ahead log and shared-memory files with the
// permissions of the database file, so the file is made first, by us.
void MakeFile(const QString& path)
{
    QFile file(path);
    // NewOnly refuses a file that appeared since the check, so its contents are not truncated. A
    // failure here is not reported; the opening that follows shows it.
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kUserOnly);
}

QString MoveAside(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString target;
    // The first free name wins: records-corrupt-STAMP.sqlite, then records-corrupt-STAMP-1.sqlite
    // when two moves fall in the same second.
    for (int n = 0;; ++n) {
        target = info.dir().filePath(QStringLiteral("%1-corrupt-%2%3.%4")
                                         .arg(info.completeBaseName(), stamp,
                                              n ? QStringLiteral("-%1").arg(n) : QString(), info.suffix()));
        if (!QFileInfo::exists(target))
            break;
    }
    if (!QFile::rename(path, target))
        return {};
    // SQLite finds these by the database's full name plus the suffix, so they must follow the
    // rename. One left at the old path would sit beside the new database, hence the removal when
    // its rename fails.
    for (const char* companion : {"-wal", "-shm"}) {
        const QString from = path + QLatin1String(companion);
        if (QFileInfo::exists(from) && !QFile::rename(from, target + QLatin1String(companion)))
            QFile::remove(from);
    }
    return target;
}

// A file there that this user may not read (its permissions, or a folder
// it cannot look into): a fault of access, not damage.
bool Unreadable(const QString& folder, const QString& path, RecordsDatabase::Opening* opening)
{
    const QFileInfo file(path);
    const QFileInfo in(folder);
    // The folder is tested too: without search permission on it, a file that is there looks
    // missing.
    if ((in.exists() && !in.isExecutable()) || (file.exists() && !file.isReadable())) {
        *opening = {nullptr, Status::Unreadable,
                    QStringLiteral("%1 cannot be read by this user (its permissions); it is left as it is").arg(path)};
        return true;
    }
    return false;
}

} // namespace

QString RecordsFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString RecordsFilePath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("records.sqlite")); }

FileOpening OpenRecordsFile(const QString& folder, const QDateTime& now, WhenDamaged whenDamaged)
{
    FileOpening result;
    if (folder.isEmpty() || !MakeFolder(folder)) {
        result.opening = {nullptr, Status::Unavailable, QStringLiteral("the folder %1 cannot be made").arg(folder)};
        return result;
    }
    const QString path = RecordsFilePath(folder);
    if (Unreadable(folder, path, &result.opening))
        return result;
    MakeFile(path);
    result.opening = RecordsDatabase::openFile(path);
    // A file that cannot be written is read as it is.
    if (result.opening.status == Status::Unavailable && QFileInfo::exists(path)) {
        // If reading fails as well, the first opening's result stands, except that damage found
        // now sets its status to Corrupt and so leads to the move below.
        RecordsDatabase::Opening toRead = RecordsDatabase::openFileToRead(path);
        if (toRead.db)
            result.opening = std::move(toRead);
        else if (toRead.status == Status::Corrupt)
            result.opening.status = Status::Corrupt;
    }
    if (result.opening.status != Status::Corrupt || whenDamaged == WhenDamaged::LeaveAlone)
        return result;
    result.movedAsideTo = MoveAside(path, now);
    if (result.movedAsideTo.isEmpty())
        return result; // still Corrupt: left where it is
    MakeFile(path);
    result.opening = RecordsDatabase::openFile(path);
    // Should the new file not open, movedAsideTo still tells where the old one went, and
    // carriedOver stays 0.
    if (result.opening.db)
        result.carriedOver = CarryOverSheets(result.movedAsideTo, *result.opening.db);
    return result;
}

FileOpening OpenRecordsFileToRead(const QString& folder)
{
    const QString path = RecordsFilePath(folder);
    FileOpening result;
    if (Unreadable(folder, path, &result.opening))
        return result;
    if (!QFileInfo::exists(path))
        return OpenRecordsFile(folder, QDateTime::currentDateTime(), WhenDamaged::LeaveAlone);
    result.opening = RecordsDatabase::openFileToRead(path);
    return result;
}

} // namespace sansu
