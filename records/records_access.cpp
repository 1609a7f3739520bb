/*
 * Opens the records for reading: first the local file, then, when a server is named, the server.
 * In that case the local file only supplies the outbox, and failing to open it does not stop the
 * reading. A caller gets the one database to read from, or an error text.
 */
#include "records/records_access.h"

#include "records/outbox.h"
#include "records/records_file.h"
#include "records/server_setting.h"

namespace sansu {

RecordsAccess OpenRecordsToRead(const RecordsStore::Place& place)
{
    RecordsAccess access;
    FileOpening file = OpenRecordsFile(place.folder);
    if (!file.movedAsideTo.isEmpty())
        qWarning("sansu6: the records file was damaged; it is kept as %s and a new one is begun",
                 qUtf8Printable(file.movedAsideTo));
    if (place.server.isEmpty()) {
        access.db = std::move(file.opening.db);
        if (!access.db)
            access.error = QStringLiteral("cannot open the records in %1: %2").arg(place.folder, file.opening.error);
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
    // Unsent sheets cost a warning, not the reading: what the server holds can still be shown,
    // without the sheets left behind. The local connection closes when this function returns.
    if (file.opening.db && !SendOutbox(*file.opening.db, *server.db).allSent)
        qWarning("sansu6: some sheets of this machine could not be sent to the records server: %s",
                 qUtf8Printable(server.db->lastError()));
    access.db = std::move(server.db);
    return access;
}

} // namespace sansu
