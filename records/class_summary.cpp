#include "records/class_summary.h"

#include "records/records_database.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>

namespace sansu {
namespace {

constexpr qint64 kDayMs = 24LL * 3600 * 1000;

// The values of a sheet that can be right (as SheetCheck asks of them; the
// drill's name is checked on each group's).
const char kSound[] = "level BETWEEN 0 AND 3 AND most BETWEEN 0 AND 32767 AND score BETWEEN 0 AND most"
                      " AND seconds BETWEEN 0 AND 32767";

// The best of a group in one number, so that max() finds it: the share of
// what it could score (scaled by 2^31 and rounded down: two shares of
// sheets of at most 32767 points differ by more than 1/2^30, so that
// they keep their order and equal shares stay equal), then the score, then
// the most, 15 bits each. Every part is an integer of 62 bits at most, the
// same on SQLite and PostgreSQL.
const char kBestKey[] = "(CASE WHEN most > 0 THEN score * 2147483648 / most ELSE 0 END) * 1073741824"
                        " + score * 32768 + most";

bool DrillName(const QString& form)
{
    if (form.size() < 5 || form.size() > 7 || !form.startsWith(QLatin1String("Form")))
        return false;
    return std::all_of(form.begin() + 4, form.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

qint64 StartOf(const QDate& day) { return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch(); }

// The period cut where the local time's offset changes (summer time), each
// piece with its offset, so that the database tells the local day of a
// sheet by adding the offset alone.
struct Piece {
    qint64 from;
    qint64 to;
    qint64 offsetMs;
};
std::vector<Piece> Pieces(qint64 from, qint64 to)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    std::vector<Piece> pieces;
    qint64 at = from;
    for (const QTimeZone::OffsetData& change : zone.transitions(QDateTime::fromMSecsSinceEpoch(from + 1, zone),
                                                                QDateTime::fromMSecsSinceEpoch(to - 1, zone))) {
        const qint64 when = change.atUtc.toMSecsSinceEpoch();
        if (when <= at || when >= to)
            continue;
        pieces.push_back({at, when, qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(at, zone))) * 1000});
        at = when;
    }
    pieces.push_back({at, to, qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(at, zone))) * 1000});
    return pieces;
}

} // namespace

std::optional<QStringList> ClassRecords::classes()
{
    // One step of the index for each class, not a walk over every sheet.
    QSqlQuery q(db_.connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("WITH RECURSIVE c(name) AS (SELECT min(class_name) FROM sheets UNION ALL"
                               " SELECT (SELECT min(class_name) FROM sheets WHERE class_name > c.name) FROM c"
                               " WHERE c.name IS NOT NULL) SELECT name FROM c WHERE name IS NOT NULL"))) {
        lastError_ = q.lastError().text();
        return std::nullopt;
    }
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

std::optional<std::vector<ClassSummaryPupil>> ClassRecords::pupils(const QString& className)
{
    const QString inClass = className.isNull() ? QStringLiteral("") : className;
    QSqlQuery q(db_.connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "WITH RECURSIVE p(pupil) AS (SELECT min(pupil_key) FROM sheets WHERE class_name = ? UNION ALL"
        " SELECT (SELECT min(pupil_key) FROM sheets WHERE class_name = ? AND pupil_key > p.pupil) FROM p"
        " WHERE p.pupil IS NOT NULL)"
        " SELECT pupil, (SELECT pupil_name FROM sheets WHERE class_name = ? AND pupil_key = p.pupil"
        " ORDER BY graded_at DESC LIMIT 1) FROM p WHERE pupil IS NOT NULL ORDER BY pupil"));
    for (int i = 0; i < 3; ++i)
        q.addBindValue(inClass);
    if (!q.exec()) {
        lastError_ = q.lastError().text();
        return std::nullopt;
    }
    std::vector<ClassSummaryPupil> pupils;
    while (q.next())
        pupils.push_back({q.value(0).toString(), q.value(1).toString(), {}});
    if (q.lastError().isValid()) {
        lastError_ = q.lastError().text();
        return std::nullopt;
    }
    return pupils;
}

std::optional<ClassSummary> ClassRecords::summary(const QString& className, const QDate& from, const QDate& to)
{
    const qint64 fromMs = StartOf(from);
    const qint64 toMs = StartOf(to.addDays(1));
    const QString inClass = className.isNull() ? QStringLiteral("") : className;
    const auto failed = [this](const QSqlQuery& q) {
        lastError_ = q.lastError().text();
        return std::nullopt;
    };
    ClassSummary summary;
    QSqlQuery q(db_.connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT pupil_key, max(pupil_name), form, level, operation,"
                             " sum(CASE WHEN %1 THEN 1 ELSE 0 END), max(CASE WHEN %1 THEN %2 END),"
                             " sum(CASE WHEN %1 THEN 0 ELSE 1 END)"
                             " FROM sheets WHERE class_name = ? AND graded_at >= ? AND graded_at < ?"
                             " GROUP BY pupil_key, form, level, operation ORDER BY pupil_key, form, level, operation")
                  .arg(QLatin1String(kSound), QLatin1String(kBestKey)));
    for (const QVariant& v : {QVariant(inClass), QVariant(fromMs), QVariant(toMs)})
        q.addBindValue(v);
    if (!q.exec())
        return failed(q);
    while (q.next()) {
        const QString key = q.value(0).toString();
        if (summary.pupils.empty() || summary.pupils.back().pupilKey != key)
            summary.pupils.push_back({key, q.value(1).toString(), {}});
        const int sound = q.value(5).toInt();
        const QString form = q.value(2).toString();
        summary.leftOut += q.value(7).toInt();
        if (!DrillName(form)) {
            summary.leftOut += sound;
            continue;
        }
        if (sound == 0)
            continue;
        const qint64 best = q.value(6).toLongLong();
        summary.cells.push_back({.pupilKey = key,
                                 .form = form,
                                 .level = q.value(3).toInt(),
                                 .operation = q.value(4).toString(),
                                 .sheets = sound,
                                 .bestScore = static_cast<int>((best >> 15) & 0x7fff),
                                 .bestMost = static_cast<int>(best & 0x7fff)});
    }
    if (q.lastError().isValid())
        return failed(q);

    // The days: each piece of the period in one part of a single query.
    const std::vector<Piece> pieces = Pieces(fromMs, toMs);
    QStringList parts;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        parts << QStringLiteral("SELECT pupil_key, (graded_at + ?) / %1 FROM sheets WHERE class_name = ?"
                                " AND graded_at >= ? AND graded_at < ? AND %2 GROUP BY 1, 2")
                     .arg(kDayMs)
                     .arg(QLatin1String(kSound));
    QSqlQuery days(db_.connection());
    days.setForwardOnly(true);
    days.prepare(parts.join(QStringLiteral(" UNION ALL ")));
    for (const Piece& p : pieces)
        for (const QVariant& v : {QVariant(p.offsetMs), QVariant(inClass), QVariant(p.from), QVariant(p.to)})
            days.addBindValue(v);
    if (!days.exec())
        return failed(days);
    const QDate epoch(1970, 1, 1);
    auto pupil = summary.pupils.begin();
    while (days.next()) {
        const QString key = days.value(0).toString();
        if (pupil == summary.pupils.end() || pupil->pupilKey != key)
            pupil = std::find_if(summary.pupils.begin(), summary.pupils.end(),
                                 [&key](const ClassSummaryPupil& p) { return p.pupilKey == key; });
        if (pupil != summary.pupils.end())
            pupil->days.push_back(epoch.addDays(days.value(1).toLongLong()));
    }
    if (days.lastError().isValid())
        return failed(days);
    for (ClassSummaryPupil& p : summary.pupils) {
        std::sort(p.days.begin(), p.days.end());
        p.days.erase(std::unique(p.days.begin(), p.days.end()), p.days.end());
    }
    return summary;
}

} // namespace sansu
