#pragma once

// A pupil's stamp card (スタンプカード): a month's calendar with a stamp
// on each day practised. Plain values, for the records window now and a
// printed card later.
#include "records/sheet_record.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sansu {

struct StampMonth {
    int year = 0;
    int month = 0;           // 1 to 12
    std::vector<int> days;   // the days of the month practised (a sheet graded, any drill), in order
};
// `sheets` in the order graded.
StampMonth StampsOf(const std::vector<SheetRecord>& sheets, int year, int month);

// Where a month's days stand on a calendar whose weeks begin on Sunday:
// the column of its first day (0 for Sunday), and the weeks it reaches into.
int FirstColumn(int year, int month);
int WeeksOf(int year, int month);

QString MonthTitle(int year, int month); // 2024年5月
QStringList WeekdayNames();              // 日 … 土, Sunday first as a Japanese calendar
// What a screen reader says of the card, in kana: "いちがつの スタンプ さんこ、ついたち、みっか、いつか".
QString StampsSpoken(const StampMonth& month);

} // namespace sansu
