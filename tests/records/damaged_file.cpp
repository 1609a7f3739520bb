/*
 * Builds a records file from given sheets and then changes chosen bytes of it behind SQLite's
 * back. Keep() comes first and empties the log into the main file, because an object reads that
 * file once, when constructed, and looks for its pages in this copy. Each change goes to the disk
 * and then into the copy, so later searches see the damage. The log and a table's root are read
 * afresh at every call.
 */
#include "damaged_file.h"

#include "records/records_file.h"

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

namespace sansu::test {
namespace {

// Takes the lowest byte first and fills from the end: 300 in two bytes gives 01 2c, and -4 in one
// byte gives fc, its two's complement.
QByteArray BigEndian(qint64 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        out[i] = static_cast<char>(value & 0xff);
    return out;
}

} // namespace

bool DamagedFile::Keep(const QString& folder, const std::vector<SheetRecord>& sheets, RecordsDatabase::Table table)
{
    const FileOpening file = OpenRecordsFile(folder);
    if (!file.opening.db || !file.opening.db->insert(sheets, table))
        return false;
    return QSqlQuery(file.opening.db->connection()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

DamagedFile::DamagedFile(QString path)
    : path_(std::move(path))
{
    QFile f(path_);
    if (f.open(QIODevice::ReadOnly))
        bytes_ = f.readAll();
    if (bytes_.size() >= 100) {
        // SQLite keeps the page size big-endian at offset 16: 10 00 is 4096. 65536 does not fit
        // into two bytes and is written as 1.
        const int size = (static_cast<uchar>(bytes_[16]) << 8) | static_cast<uchar>(bytes_[17]);
        pageSize_ = size == 1 ? 65536 : size;
    }
}

int DamagedFile::pages() const { return static_cast<int>(bytes_.size() / pageSize_); }

QByteArray DamagedFile::page(int n) const { return bytes_.mid(qsizetype(n - 1) * pageSize_, pageSize_); }

std::vector<int> DamagedFile::leavesHolding(const std::vector<QString>& uids) const
{
    std::vector<int> leaves;
    // Page 1 is passed over: it begins with the file's 100-byte header, so its first byte is not a
    // page type.
    for (int n = 2; n <= pages(); ++n) {
        const QByteArray p = page(n);
        if (p.at(0) != '\x0d')
            continue;
        for (const QString& uid : uids)
            if (p.contains(uid.toUtf8())) {
                leaves.push_back(n);
                break;
            }
    }
    return leaves;
}

std::vector<int> DamagedFile::pagesInLog() const
{
    QFile f(path_ + QStringLiteral("-wal"));
    std::vector<int> pages;
    if (!f.open(QIODevice::ReadOnly))
        return pages;
    const QByteArray log = f.readAll();
    // A header of 32 bytes, then frames: a header of 24 bytes (the page's number first) and the page.
    for (qsizetype at = 32; at + 24 + pageSize_ <= log.size(); at += 24 + pageSize_) {
        const auto* h = reinterpret_cast<const uchar*>(log.constData() + at);
        // A page written several times has a frame for each, so its number may be listed more than
        // once.
        pages.push_back((h[0] << 24) | (h[1] << 16) | (h[2] << 8) | h[3]);
    }
    return pages;
}

int DamagedFile::rootOf(const QString& table) const
{
    RecordsDatabase::Opening db = RecordsDatabase::openFileToRead(path_);
    if (!db.db)
        return 0;
    QSqlQuery q(db.db->connection());
    q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    // 0 means not found or not readable, as SQLite numbers pages from 1; callers must check for it
    // before using the number.
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

bool DamagedFile::overwrite(int n, char fill)
{
    return write(qint64(n - 1) * pageSize_, QByteArray(pageSize_, fill));
}

bool DamagedFile::rot(const SheetRecord& sheet)
{
    const QByteArray time = BigEndian(sheet.gradedAt, 6);
    const qint64 yearMinus86 = QDateTime(QDate(-86, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    for (int n = 2; n <= pages(); ++n) {
        const QByteArray p = page(n);
        const qsizetype at = p.indexOf(time);
        // A time not found gives -1, which `at < 4` rejects along with one that has no room for
        // the four bytes before it.
        if (p.at(0) != '\x0d' || at < 4)
            continue;
        // score, most, seconds (two bytes), then the time.
        const qint64 where = qint64(n - 1) * pageSize_ + at;
        // With the time at offset 3000 of page 3 and pages of 4096 bytes, `where` is 11192: the
        // score is at 11188, the most at 11189, and the seconds at 11190 and 11191 stay as they
        // are.
        return write(where - 4, BigEndian(-4, 1) + BigEndian(55, 1)) && write(where, BigEndian(yearMinus86, 6));
    }
    return false;
}

bool DamagedFile::write(qint64 at, const QByteArray& bytes)
{
    QFile f(path_);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(at) || f.write(bytes) != bytes.size())
        return false;
    bytes_.replace(at, bytes.size(), bytes);
    return true;
}

} // namespace sansu::test
