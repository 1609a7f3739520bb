#pragma once

#include "records/personal_best.h"
#include "records/sheet_record.h"

#include <QString>

namespace sansu {

enum class RecordsNotice;

// What the records notices say (shown with Notice::Kind::Records): a damaged
// file kept aside, records that cannot be kept or sent to the school's
// server, a records window that cannot be opened, a pupil's own best beaten.

// `count`: for MovedAside, the sheets carried into the new file.
QString RecordsNoticeText(RecordsNotice what, int count = 0);
// じこベスト！ 90てん, じこベスト！ まえより 12びょう はやい.
QString PersonalBestText(const SheetRecord& sheet, const PersonalBest& best);
QString RecordsCannotOpenText();

} // namespace sansu
