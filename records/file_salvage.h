#pragma once

#include <QString>

namespace sansu {

class RecordsDatabase;

// Carries every sheet the damaged records file at `damaged` still holds
// readable into `into` (sheets to sheets, the outbox's to the outbox), each
// checked as a sheet read back is (SheetCheck) and each once. Returns how
// many it carried, or -1 when they could not be written (the damaged file
// still holds them).
int CarryOverSheets(const QString& damaged, RecordsDatabase& into);

} // namespace sansu
