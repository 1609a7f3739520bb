#pragma once

#include "records/records_access.h"

#include <QObject>
#include <memory>

namespace sansu {

class RecordsDatabase;

// The reading half of TeacherRecords, on its thread: the connection (Qt SQL
// ties it to the thread that made it), opened when first needed and let go
// after a read that failed, so that the next read tries again.
class TeacherReader : public QObject {
public:
    explicit TeacherReader(RecordsPlaces places);
    ~TeacherReader() override;

    // The records, or nothing with `error` saying why (Japanese, one line).
    RecordsDatabase* open(QString* error);
    // After a read of the database failed for `why` (the database's words):
    // what the window says, in one line; the connection is let go.
    QString failed(const QString& why);

private:
    RecordsPlaces places_;
    std::unique_ptr<RecordsDatabase> db_;
};

} // namespace sansu
