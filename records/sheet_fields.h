#pragma once

#include "records/sheet_record.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace sansu {

// The fields of a row read, each of the type its column is made with:
// SQLite keeps any type in any column, and a row changed inside the file
// may hold a text where a number belongs, or nothing.
class Fields {
public:
    explicit Fields(const QSqlQuery& q)
        : q_(q)
    {
    }
    QString text(int i);
    qint64 wide(int i);
    int whole(int i); // a whole number that fits an int
    bool typed() const { return typed_; }

private:
    const QSqlQuery& q_;
    bool typed_ = true;
};

// A row of every column (StoredColumns) as a sheet, or nothing when a field
// is not of its type.
std::optional<SheetRecord> ReadSheet(const QSqlQuery& q);
// The same as it is, whatever the types (the outbox's sheets go to the
// server as they are).
SheetRecord ReadSheetAsItIs(const QSqlQuery& q);

} // namespace sansu
