#pragma once

#include "records/sheet_record.h"

#include <QHash>
#include <QString>

namespace sansu {

// Whether a sheet read back can be one the program kept: a file can rot
// where SQLite's checks do not look (bytes changed inside a row), and a row
// of a damaged file is read from its bytes alone. A sheet that cannot be
// right is left out of what is shown and exported, never shown as a score
// of -4 of 55 in the year -86. The types of the fields are checked where
// they are read (SQLite keeps any type in any column); this checks values.
class SheetCheck {
public:
    // Sheets graded after `latestMs` cannot be right either (a year on
    // from now by default: the clocks of a school's machines differ).
    explicit SheetCheck(qint64 latestMs = DefaultLatest());

    // `s` as read with every field, or (`withName` false) with only what a
    // table or chart of a pupil's sheets needs.
    bool sound(const SheetRecord& s, bool withName = true);

    static qint64 DefaultLatest();

private:
    qint64 latest_;
    QHash<QString, QString> keys_; // a name's key, worked out once
};

} // namespace sansu
