#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

namespace sansu {

// The pages of a SQLite file as they stand after its log (the write-ahead
// log beside it, "-wal"): each page the log holds a committed copy of is
// that copy. For reading a damaged file without SQLite (SalvageRows); the
// page size and text encoding come from the file's header, or SQLite's
// defaults (4096, UTF-8) where the header is damaged.
class SalvagePages {
public:
    bool load(const QString& path);

    // Page `n` (from 1), usable() bytes of it; nullptr when there is none.
    const uchar* page(quint32 n) const;
    quint32 pageCount() const { return count_; }
    int usable() const { return usable_; }
    bool utf16() const { return utf16_; }
    // The pages on the file's list of free pages, as far as the list reads.
    QSet<quint32> freePages() const;

    static int Be16(const uchar* p) { return (p[0] << 8) | p[1]; }
    static quint32 Be32(const uchar* p)
    {
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    }

private:
    void readLog(const QByteArray& log);

    QByteArray file_;
    QByteArray log_;
    QHash<quint32, qsizetype> logged_; // page number: where its last committed copy begins in log_
    int pageSize_ = 4096;
    int usable_ = 4096;
    bool utf16_ = false;
    quint32 count_ = 0;
};

} // namespace sansu
