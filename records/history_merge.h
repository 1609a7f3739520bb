#pragma once

#include "records/sheet_record.h"

#include <vector>

namespace sansu {

// The order a pupil's sheets are shown and counted in: as graded, a sheet's
// uid breaking ties between sheets of the same moment.
bool GradedBefore(const SheetRecord& a, const SheetRecord& b);

// A pupil's sheets as the server holds them and as this machine's outbox
// still holds them, as one history: every sheet once (a sheet sent while
// the two were read stands in both), in the order graded.
std::vector<SheetRecord> MergeHistory(std::vector<SheetRecord> fromServer, const std::vector<SheetRecord>& waiting);

} // namespace sansu
