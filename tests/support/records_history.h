#pragma once

#include "records/sheet_record.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace sansu::test {

// A pupil's history as a real one looks: `sheets` sheets over the months
// before `until` (eleven years at most), most days a few sheets, on the drills a class practises
// most, with scores that climb and times that fall as the weeks go by.
// The same arguments give the same sheets.
std::vector<SheetRecord> RealisticHistory(const QString& pupilName, int sheets, const QDate& until,
                                          unsigned seed = 6);

// A class's sheets as a real class's look over the `days` days before
// `until`: `pupils` pupils of `className` (names from a list of common
// ones), each practising as much or as little as pupils do. The same
// arguments give the same sheets.
std::vector<SheetRecord> RealisticClass(const QString& className, int pupils, const QDate& until, int days);
// The names RealisticClass gives, in its order.
QStringList ClassNames(int pupils);

} // namespace sansu::test
