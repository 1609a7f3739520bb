/*
 * Moves waiting sheets one by one from the machine's database to the server's.
 */
#include "records/outbox.h"

#include "records/records_database.h"

namespace sansu {

SendResult SendOutbox(RecordsDatabase& machine, RecordsDatabase& server, const std::atomic<bool>* stop)
{
    using Table = RecordsDatabase::Table;
    SendResult result;
    while (!stop || !*stop) {
        const std::optional<SheetRecord> next = machine.oldest(Table::Outbox);
        if (!next) {
            result.allSent = machine.lastError().isEmpty(); // empty, rather than unreadable
            return result;
        }
        // A sheet the server already holds makes insert() succeed without a new row, so one left
        // by an interrupted run is still removed.
        if (!server.insert(*next, Table::Sheets) || !machine.remove(next->uid, Table::Outbox))
            return result;
        ++result.sent;
    }
    return result;
}

} // namespace sansu
