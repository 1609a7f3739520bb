#pragma once

#include "records/records_database.h"
#include "records/sheet_record.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace sansu::test {

// A records file on the machine as a test damages it: its pages as SQLite
// laid them out, read and overwritten byte by byte.
class DamagedFile {
public:
    // The records file of `folder` with `sheets` kept in `table`, all of it
    // in the file itself (none left in its log).
    static bool Keep(const QString& folder, const std::vector<SheetRecord>& sheets,
                     RecordsDatabase::Table table = RecordsDatabase::Table::Sheets);

    explicit DamagedFile(QString path);
    int pageSize() const { return pageSize_; }
    int pages() const;
    QByteArray page(int n) const; // from 1, as it is in the file now
    // The leaves of a table's tree (SQLite's page type 13) that hold the
    // text of any of `uids`.
    std::vector<int> leavesHolding(const std::vector<QString>& uids) const;
    // The pages the file's log holds newer copies of.
    std::vector<int> pagesInLog() const;
    // The page that is the root of `table`'s tree.
    int rootOf(const QString& table) const;

    // Every byte of page `n` made `fill`.
    bool overwrite(int n, char fill = '\xff');
    // The row of `sheet` changed inside its page, its lengths kept (so that
    // SQLite's checks of the file pass): its score -4 of 55, graded in the
    // year -86. The sheet's score must take one byte, its seconds two and
    // its time six (a score of 2 to 127, seconds of 128 on, a time after 1970).
    bool rot(const SheetRecord& sheet);

private:
    bool write(qint64 at, const QByteArray& bytes);
    QString path_;
    QByteArray bytes_;
    int pageSize_ = 4096;
};

} // namespace sansu::test
