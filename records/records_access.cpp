#include "records/records_access.h"

#include "records/outbox.h"
#include "records/records_file.h"
#include "records/server_setting.h"

namespace sansu {
namespace {

using Status = RecordsDatabase::Status;

// Why the machine's records cannot be read, for the command line.
QString Unread(const QString& folder, const RecordsDatabase::Opening& opening)
{
    const QString path = RecordsFilePath(folder);
    switch (opening.status) {
    case Status::Corrupt:
        return QStringLiteral("the records file %1 is damaged (%2); nothing is read from it and it is left as it is "
                              "(the program keeps it aside and carries the sheets it still holds into a new file "
                              "when it next starts)")
            .arg(path, opening.error.trimmed());
    case Status::Unreadable: return QStringLiteral("the records file %1 cannot be read by this user (its permissions); it is left as it is").arg(path);
    default: return QStringLiteral("cannot open the records in %1: %2").arg(folder, opening.error.trimmed());
    }
}

} // namespace

RecordsAccess OpenRecordsToRead(const RecordsStore::Place& place)
{
    RecordsAccess access;
    if (place.server.isEmpty()) {
        FileOpening file = OpenRecordsFileToRead(place.folder);
        access.db = std::move(file.opening.db);
        if (!access.db)
            access.error = Unread(place.folder, file.opening);
        return access;
    }
    // The machine's sheets waiting for the server go to it first, so that
    // they are in what is read; a machine file that is there but cannot be
    // read holds sheets that would be missing.
    FileOpening file = OpenRecordsFile(place.folder, QDateTime::currentDateTime(), WhenDamaged::LeaveAlone);
    const Status machine = file.opening.status;
    if (machine == Status::Corrupt || machine == Status::Unreadable || machine == Status::Newer) {
        access.error = Unread(place.folder, file.opening) + QStringLiteral(": the sheets of this machine waiting for the server cannot be read");
        return access;
    }
    const ServerOptions options = ServerConnectOptions(place.server);
    if (!options.refusal.isEmpty()) {
        access.error = options.refusal;
        return access;
    }
    RecordsDatabase::Opening server = RecordsDatabase::openServer(options.options);
    if (!server.db) {
        access.error = QStringLiteral("cannot reach the records server (%1): %2").arg(options.shown, server.error.trimmed());
        return access;
    }
    if (file.opening.db && !SendOutbox(*file.opening.db, *server.db).allSent)
        qWarning("sansu6: some sheets of this machine could not be sent to the records server: %s",
                 qUtf8Printable(server.db->lastError()));
    access.db = std::move(server.db);
    return access;
}

} // namespace sansu
