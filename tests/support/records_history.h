#pragma once

#include "records/sheet_record.h"

#include <QDate>
#include <vector>

namespace sansu::test {

// A pupil's history as a real one looks: `sheets` sheets over the months
// before `until` (eleven years at most), most days a few sheets, on the drills a class practises
// most, with scores that climb and times that fall as the weeks go by.
// The same arguments give the same sheets.
std::vector<SheetRecord> RealisticHistory(const QString& pupilName, int sheets, const QDate& until,
                                          unsigned seed = 6);

} // namespace sansu::test
