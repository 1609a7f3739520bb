/*
 * Turns the row a query stands on into a SheetRecord, by column position, 0 to 12. ReadSheet goes
 * through Fields, whose flag starts true and can only fall, so one field of a wrong type loses the
 * whole row. ReadSheetAsItIs lets QVariant convert what it finds. Both need the columns in the
 * same order.
 */
#include "records/sheet_fields.h"

#include <limits>

namespace sansu {

QString Fields::text(int i)
{
    const QVariant v = q_.value(i);
    // A NULL would otherwise read as an empty text, which some fields may rightly hold.
    typed_ = typed_ && !v.isNull() && v.typeId() == QMetaType::QString;
    return v.toString();
}

qint64 Fields::wide(int i)
{
    const QVariant v = q_.value(i);
    const int type = v.typeId();
    // A double fails here, even 3.0, though toLongLong would make a 3 of it.
    typed_ = typed_ && !v.isNull()
          && (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::ULongLong
              || type == QMetaType::UInt);
    return v.toLongLong();
}

int Fields::whole(int i)
{
    const qint64 n = wide(i);
    // Tested before the cast, which would wrap: 4294967301 would come out as 5.
    typed_ = typed_ && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    return static_cast<int>(n);
}

SheetRecord ReadSheetAsItIs(const QSqlQuery& q)
{
    SheetRecord s;
    s.uid = q.value(0).toString();
    s.pupilKey = q.value(1).toString();
    s.pupilName = q.value(2).toString();
    s.form = q.value(3).toString();
    s.title = q.value(4).toString();
    s.level = q.value(5).toInt();
    s.operation = q.value(6).toString();
    s.score = q.value(7).toInt();
    s.most = q.value(8).toInt();
    s.seconds = q.value(9).toInt();
    s.gradedAt = q.value(10).toLongLong();
    s.version = q.value(11).toString();
    s.className = q.value(12).toString();
    return s;
}

std::optional<SheetRecord> ReadSheet(const QSqlQuery& q)
{
    Fields f(q);
    SheetRecord s{.uid = f.text(0),
                  .pupilKey = f.text(1),
                  .pupilName = f.text(2),
                  .form = f.text(3),
                  .title = f.text(4),
                  .level = f.whole(5),
                  .operation = f.text(6),
                  .score = f.whole(7),
                  .most = f.whole(8),
                  .seconds = f.whole(9),
                  .gradedAt = f.wide(10),
                  .version = f.text(11),
                  .className = f.text(12)};
    // Asked only after all the fields are read, since each read may clear the flag.
    if (!f.typed())
        return std::nullopt;
    return s;
}

} // namespace sansu
