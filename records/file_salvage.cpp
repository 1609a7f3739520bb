#include "records/file_salvage.h"

#include "records/page_salvage.h"
#include "records/records_database.h"
#include "records/sheet_check.h"

#include <QSet>
#include <limits>
#include <optional>

namespace sansu {
namespace {

// The columns of a kept sheet (StoredColumns), each of its type, or
// nothing. A row written before the class was added holds the first twelve
// (SQLite gives the rest their default when it reads such a row): of the
// class without a name.
std::optional<SheetRecord> SheetOf(const std::vector<QVariant>& values)
{
    if (values.size() != 12 && values.size() != 13)
        return std::nullopt;
    bool typed = true;
    const auto text = [&](int i) {
        typed = typed && values[i].typeId() == QMetaType::QString;
        return values[i].toString();
    };
    const auto wide = [&](int i) {
        typed = typed && values[i].typeId() == QMetaType::LongLong;
        return values[i].toLongLong();
    };
    const auto whole = [&](int i) {
        const qint64 n = wide(i);
        typed = typed && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
        return static_cast<int>(n);
    };
    SheetRecord s{.uid = text(0),
                  .pupilKey = text(1),
                  .pupilName = text(2),
                  .form = text(3),
                  .title = text(4),
                  .level = whole(5),
                  .operation = text(6),
                  .score = whole(7),
                  .most = whole(8),
                  .seconds = whole(9),
                  .gradedAt = wide(10),
                  .version = text(11),
                  .className = values.size() == 13 ? text(12) : QStringLiteral("")};
    if (!typed)
        return std::nullopt;
    return s;
}

} // namespace

int CarryOverSheets(const QString& damaged, RecordsDatabase& into)
{
    using Table = RecordsDatabase::Table;
    std::vector<SheetRecord> sheets;
    std::vector<SheetRecord> outbox;
    QSet<QString> inSheets;
    QSet<QString> inOutbox;
    SheetCheck check;
    for (const SalvagedRow& row : SalvageRows(damaged)) {
        std::optional<SheetRecord> s = SheetOf(row.values);
        if (!s || !check.sound(*s))
            continue;
        // A row whose table cannot be told is a sheet of this machine's.
        const bool waiting = row.table == QLatin1String("outbox");
        QSet<QString>& seen = waiting ? inOutbox : inSheets;
        if (seen.contains(s->uid))
            continue;
        seen.insert(s->uid);
        (waiting ? outbox : sheets).push_back(std::move(*s));
    }
    if ((!sheets.empty() && !into.insert(sheets, Table::Sheets))
        || (!outbox.empty() && !into.insert(outbox, Table::Outbox)))
        return -1;
    return static_cast<int>(sheets.size() + outbox.size());
}

} // namespace sansu
