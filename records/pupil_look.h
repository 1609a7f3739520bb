#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace sansu {

// What a pupil chose in the window みやすさ: the colours by their name
// ("plain", "clear", "inverted"), the size of the text in percent, and
// whether ふりがな are shown. Kept with the pupil's sheets in the machine's
// records file, one row a pupil (a class and a name, as the sheets are).
struct PupilLook {
    QString colours;
    int textPercent = 100;
    bool furigana = false;
    bool operator==(const PupilLook&) const = default;
};

// The step of the records' tables that makes the table of the pupils'
// looks (taken as one of the schema's steps).
QStringList PupilLookTableStatements();

// The pupil's look as kept; nullopt when the pupil has none kept, and
// (with the error said) when it cannot be read.
std::optional<PupilLook> ReadPupilLook(QSqlDatabase& db, const QString& className, const QString& pupilKey,
                                      QString* error);
// Keeps the pupil's look in place of the one kept before; false, with the
// error said, when it cannot be written.
bool KeepPupilLook(QSqlDatabase& db, const QString& className, const QString& pupilKey, const PupilLook& look,
                   qint64 changedAt, QString* error);

} // namespace sansu
