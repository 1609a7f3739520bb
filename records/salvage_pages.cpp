/*
 * Reads a database file and its write-ahead log into memory and serves single pages by number.
 * load() settles the page size first, since the page count and the log's frame length follow from
 * it; readLog() then notes where committed copies lie. page() looks there before the file, and
 * freePages() goes through page(), so it follows the logged state too.
 */
#include "records/salvage_pages.h"

#include <QFile>
#include <algorithm>

namespace sansu {
namespace {

constexpr char kMagic[] = "SQLite format 3";
constexpr quint32 kLogMagic = 0x377f0682; // and 0x377f0683, by the order of its checksums
constexpr int kLogHeader = 32;
constexpr int kFrameHeader = 24;

bool ValidPageSize(int size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

bool SalvagePages::load(const QString& path)
{
    file_ = ReadAll(path);
    if (file_.isEmpty())
        return false;
    const auto* header = reinterpret_cast<const uchar*>(file_.constData());
    if (file_.size() >= 100 && file_.startsWith(kMagic)) {
        // The two-byte field cannot hold 65536, so the header writes 1 for it.
        const int size = Be16(header + 16) == 1 ? 65536 : Be16(header + 16);
        if (ValidPageSize(size)) {
            pageSize_ = size;
            usable_ = size - header[20];
        }
        utf16_ = header[56] == 2 || header[56] == 3;
    }
    // A 512-byte page with 40 reserved bytes would leave 472, so the whole page is used instead.
    if (usable_ < 480)
        usable_ = pageSize_;
    // A partial last page is not counted: 10000 bytes at 4096 give 2 pages.
    count_ = static_cast<quint32>(file_.size() / pageSize_);
    readLog(ReadAll(path + QStringLiteral("-wal")));
    return count_ > 0;
}

void SalvagePages::readLog(const QByteArray& log)
{
    if (log.size() < kLogHeader)
        return;
    const auto* h = reinterpret_cast<const uchar*>(log.constData());
    if ((Be32(h) & ~1u) != kLogMagic || static_cast<int>(Be32(h + 8)) != pageSize_)
        return;
    log_ = log;
    // The frames of this log's run (its salts), up to its last commit.
    QHash<quint32, qsizetype> pending;
    const qsizetype frame = kFrameHeader + pageSize_;
    for (qsizetype at = kLogHeader; at + frame <= log_.size(); at += frame) {
        const auto* f = reinterpret_cast<const uchar*>(log_.constData() + at);
        // Frames with other salts are left over from another run of the log and end the reading.
        if (Be32(f + 8) != Be32(h + 16) || Be32(f + 12) != Be32(h + 20))
            break;
        const quint32 n = Be32(f);
        if (n == 0)
            break;
        pending.insert(n, at + kFrameHeader);
        // Frames after the last commit stay in pending and are dropped: with frames for pages 5, 7
        // (commit) and 5, page 5 keeps its first copy.
        if (Be32(f + 4) != 0) { // a commit: the file's size in pages after it
            for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
                logged_.insert(it.key(), it.value());
                count_ = std::max(count_, it.key());
            }
            pending.clear();
        }
    }
}

const uchar* SalvagePages::page(quint32 n) const
{
    if (n == 0 || n > count_)
        return nullptr;
    if (const auto it = logged_.constFind(n); it != logged_.constEnd())
        return reinterpret_cast<const uchar*>(log_.constData() + *it);
    const qsizetype at = qsizetype(n - 1) * pageSize_;
    // The log can raise count_ past the file's end, and a page in that gap may have no copy.
    if (at + pageSize_ > file_.size())
        return nullptr;
    return reinterpret_cast<const uchar*>(file_.constData() + at);
}

QSet<quint32> SalvagePages::freePages() const
{
    QSet<quint32> free;
    const uchar* first = page(1);
    if (!first || !file_.startsWith(kMagic))
        return free;
    // Trunk pages, each with the next trunk's number, a count and that many free pages.
    for (quint32 trunk = Be32(first + 32); trunk && !free.contains(trunk);) {
        const uchar* t = page(trunk);
        if (!t)
            break;
        free.insert(trunk);
        // Keeps a damaged count from reading past the page: in 4096 usable bytes at most 1022
        // numbers fit.
        const quint32 leaves = std::min<quint32>(Be32(t + 4), static_cast<quint32>((usable_ - 8) / 4));
        for (quint32 i = 0; i < leaves; ++i)
            free.insert(Be32(t + 8 + 4 * i));
        trunk = Be32(t);
    }
    return free;
}

} // namespace sansu
