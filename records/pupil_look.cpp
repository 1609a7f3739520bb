/*
 * Stores how the program looks for a pupil, one row per class and pupil, and reads it back. The
 * table has to exist before either function runs. Reading and writing pass the names through the
 * same Key step, so a row kept under a null name is found again under a null or an empty one.
 */
#include "records/pupil_look.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace sansu {

QStringList PupilLookTableStatements()
{
    // The primary key is also what the ON CONFLICT clause in KeepPupilLook relies on.
    return {QStringLiteral("CREATE TABLE pupil_looks ("
                           " class_name TEXT NOT NULL,"
                           " pupil_key TEXT NOT NULL,"
                           " colours TEXT NOT NULL,"
                           " text_size INTEGER NOT NULL,"
                           " furigana INTEGER NOT NULL,"
                           " changed_at BIGINT NOT NULL,"
                           " PRIMARY KEY (class_name, pupil_key))")};
}

namespace {

// Qt binds a null text as NULL, which no key matches.
QString Key(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

} // namespace

// Gives nothing both when the query fails and when the pupil has no row. Only a failure writes to
// error, so a caller telling the two apart must pass it in empty.
std::optional<PupilLook> ReadPupilLook(QSqlDatabase& db, const QString& className, const QString& pupilKey,
                                      QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT colours, text_size, furigana FROM pupil_looks WHERE class_name = ? AND pupil_key = ?"));
    q.addBindValue(Key(className));
    q.addBindValue(Key(pupilKey));
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    // Turns false when the stored value does not convert to a whole number, as with text, which
    // SQLite can hold in an INTEGER column.
    bool sized = false;
    PupilLook look{.colours = q.value(0).toString(), .textPercent = q.value(1).toInt(&sized),
                   .furigana = q.value(2).toInt() != 0};
    if (!sized)
        look.textPercent = 0; // not a size: the reader keeps the size it has
    return look;
}

bool KeepPupilLook(QSqlDatabase& db, const QString& className, const QString& pupilKey, const PupilLook& look,
                   qint64 changedAt, QString* error)
{
    QSqlQuery q(db);
    // One statement inserts or replaces, so no lookup is needed first. The time is stored but not
    // compared: the last call wins.
    q.prepare(QStringLiteral("INSERT INTO pupil_looks (class_name, pupil_key, colours, text_size, furigana, changed_at)"
                             " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (class_name, pupil_key) DO UPDATE SET"
                             " colours = excluded.colours, text_size = excluded.text_size,"
                             " furigana = excluded.furigana, changed_at = excluded.changed_at"));
    q.addBindValue(Key(className));
    q.addBindValue(Key(pupilKey));
    // A null text would be bound as NULL, which the NOT NULL column refuses.
    q.addBindValue(Key(look.colours));
    q.addBindValue(look.textPercent);
    q.addBindValue(look.furigana ? 1 : 0);
    q.addBindValue(changedAt);
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

} // namespace sansu
