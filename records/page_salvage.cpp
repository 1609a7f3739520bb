#include "records/page_salvage.h"

#include "records/salvage_pages.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <optional>

namespace sansu {
namespace {

constexpr uchar kTableLeaf = 0x0D;
constexpr uchar kTableInterior = 0x05;
// No row of the records is near this; a longer one is a damaged size.
constexpr qint64 kLongestPayload = 1 << 20;

// SQLite's variable-length integer at `p`: the bytes it takes, 0 when it runs past `end`.
int Varint(const uchar* p, const uchar* end, qint64* value)
{
    quint64 v = 0;
    for (int i = 0; i < 9; ++i) {
        if (p + i >= end)
            return 0;
        if (i == 8) {
            *value = static_cast<qint64>((v << 8) | p[i]);
            return 9;
        }
        v = (v << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            *value = static_cast<qint64>(v);
            return i + 1;
        }
    }
    return 0;
}

// The payload of the leaf cell at `offset` of `page`, with what spills onto
// overflow pages; nothing when it runs off its page or its chain breaks.
std::optional<QByteArray> Payload(const SalvagePages& file, const uchar* page, int offset)
{
    const uchar* end = page + file.usable();
    const uchar* p = page + offset;
    qint64 size = 0;
    qint64 rowid = 0;
    int n = Varint(p, end, &size);
    if (!n || size < 0 || size > kLongestPayload)
        return std::nullopt;
    p += n;
    if (!(n = Varint(p, end, &rowid)))
        return std::nullopt;
    p += n;
    // How much of the payload stands on the page itself (SQLite's file format).
    const qint64 usable = file.usable();
    const qint64 most = usable - 35;
    qint64 local = size;
    if (size > most) {
        const qint64 least = (usable - 12) * 32 / 255 - 23;
        const qint64 k = least + (size - least) % (usable - 4);
        local = k <= most ? k : least;
    }
    if (local < 0 || p + local > end)
        return std::nullopt;
    QByteArray payload(reinterpret_cast<const char*>(p), local);
    if (local == size)
        return payload;
    if (p + local + 4 > end)
        return std::nullopt;
    quint32 next = SalvagePages::Be32(p + local);
    QSet<quint32> seen;
    while (payload.size() < size) {
        const uchar* overflow = file.page(next);
        if (!overflow || seen.contains(next))
            return std::nullopt;
        seen.insert(next);
        const qint64 take = std::min<qint64>(usable - 4, size - payload.size());
        payload.append(reinterpret_cast<const char*>(overflow + 4), take);
        next = SalvagePages::Be32(overflow);
    }
    return payload;
}

// A signed big-endian number of `bytes` bytes.
qint64 Signed(const uchar* p, int bytes)
{
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    const int unused = 64 - 8 * bytes;
    return unused ? static_cast<qint64>(v << unused) >> unused : static_cast<qint64>(v);
}

// The values of a record (its header of serial types, then their bytes);
// nothing when the two do not fit each other.
std::optional<std::vector<QVariant>> Record(const QByteArray& payload, bool utf16)
{
    const auto* begin = reinterpret_cast<const uchar*>(payload.constData());
    const uchar* end = begin + payload.size();
    qint64 headerSize = 0;
    const int n = Varint(begin, end, &headerSize);
    if (!n || headerSize < n || headerSize > payload.size())
        return std::nullopt;
    const uchar* h = begin + n;
    const uchar* headerEnd = begin + headerSize;
    const uchar* body = headerEnd;
    std::vector<QVariant> values;
    static constexpr int kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
    while (h < headerEnd) {
        qint64 type = 0;
        const int m = Varint(h, headerEnd, &type);
        if (!m || type < 0 || type == 10 || type == 11)
            return std::nullopt;
        h += m;
        const qint64 length = type <= 6 ? kIntBytes[type] : type == 7 ? 8 : type <= 9 ? 0 : (type - 12) / 2;
        if (body + length > end)
            return std::nullopt;
        if (type == 0) {
            values.emplace_back();
        } else if (type <= 6) {
            values.emplace_back(qlonglong(Signed(body, static_cast<int>(length))));
        } else if (type == 7) {
            const qint64 bits = Signed(body, 8);
            double real = 0;
            std::memcpy(&real, &bits, sizeof real);
            values.emplace_back(real);
        } else if (type <= 9) {
            values.emplace_back(qlonglong(type - 8));
        } else if (type % 2 == 0) {
            values.emplace_back(QByteArray(reinterpret_cast<const char*>(body), length));
        } else if (utf16) {
            values.emplace_back(QString::fromUtf16(reinterpret_cast<const char16_t*>(body), length / 2));
        } else {
            values.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(body), length));
        }
        body += length;
    }
    if (body != end)
        return std::nullopt;
    return values;
}

// The pages of the tree rooted at `root`: its leaves into `leaves`, every
// page met into `reached`. False when a page of it does not read as one of
// a table's tree (the tree then leads to fewer pages than it has).
bool Walk(const SalvagePages& file, quint32 root, QSet<quint32>& reached, std::vector<quint32>& leaves)
{
    bool whole = true;
    std::vector<quint32> todo{root};
    while (!todo.empty()) {
        const quint32 n = todo.back();
        todo.pop_back();
        const uchar* page = file.page(n);
        if (!page || reached.contains(n)) {
            whole = false;
            continue;
        }
        reached.insert(n);
        const int h = n == 1 ? 100 : 0;
        if (page[h] == kTableLeaf) {
            leaves.push_back(n);
            continue;
        }
        const int cells = SalvagePages::Be16(page + h + 3);
        if (page[h] != kTableInterior || h + 12 + 2 * cells > file.usable()) {
            whole = false;
            continue;
        }
        todo.push_back(SalvagePages::Be32(page + h + 8));
        for (int i = 0; i < cells; ++i) {
            const int at = SalvagePages::Be16(page + h + 12 + 2 * i);
            if (at + 4 > file.usable())
                whole = false;
            else
                todo.push_back(SalvagePages::Be32(page + at));
        }
    }
    return whole;
}

// The rows of a leaf page.
void LeafRows(const SalvagePages& file, quint32 n, const QString& table, std::vector<SalvagedRow>& rows)
{
    const uchar* page = file.page(n);
    const int h = n == 1 ? 100 : 0;
    // As many cells as the page says, or as fit where a damaged count says more.
    const int cells = std::min(SalvagePages::Be16(page + h + 3), (file.usable() - h - 8) / 2);
    for (int i = 0; i < cells; ++i) {
        const int at = SalvagePages::Be16(page + h + 8 + 2 * i);
        if (at < h + 8 + 2 * cells || at >= file.usable())
            continue;
        const std::optional<QByteArray> payload = Payload(file, page, at);
        if (!payload)
            continue;
        if (std::optional<std::vector<QVariant>> values = Record(*payload, file.utf16()))
            rows.push_back({table, std::move(*values)});
    }
}

} // namespace

std::vector<SalvagedRow> SalvageRows(const QString& path)
{
    SalvagePages file;
    if (!file.load(path))
        return {};
    // The tables' roots, from the table of tables (its tree starts on page 1).
    QSet<quint32> reached;
    std::vector<quint32> schemaLeaves;
    Walk(file, 1, reached, schemaLeaves);
    std::vector<SalvagedRow> schema;
    for (const quint32 n : schemaLeaves)
        LeafRows(file, n, {}, schema);
    std::vector<std::pair<QString, quint32>> roots;
    for (const SalvagedRow& r : schema)
        if (r.values.size() == 5 && r.values[0].toString() == QLatin1String("table") && r.values[3].toLongLong() > 1)
            roots.emplace_back(r.values[1].toString(), static_cast<quint32>(r.values[3].toLongLong()));

    std::vector<SalvagedRow> rows;
    QStringList broken;
    for (const auto& [table, root] : roots) {
        std::vector<quint32> leaves;
        if (!Walk(file, root, reached, leaves))
            broken << table;
        for (const quint32 n : leaves)
            LeafRows(file, n, table, rows);
    }
    // Where a tree is broken (or the table of tables is), the leaves it no
    // longer leads to are found among the pages: those of a table's tree
    // that no tree reached and the list of free pages does not hold.
    if (broken.isEmpty() && !roots.empty())
        return rows;
    const QSet<quint32> free = file.freePages();
    const QString owner = broken.size() == 1 ? broken.front() : QString();
    for (quint32 n = 2; n <= file.pageCount(); ++n)
        if (!reached.contains(n) && !free.contains(n) && file.page(n)[0] == kTableLeaf)
            LeafRows(file, n, owner, rows);
    return rows;
}

} // namespace sansu
