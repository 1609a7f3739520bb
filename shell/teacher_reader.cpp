/*
 * Keeps one records connection between reads and turns a failure into a single Japanese line for
 * the window, while the technical reason goes to the log. A caller gets the database from open(),
 * reads it, and passes the text of a failed read to failed(), which closes the connection.
 */
#include "shell/teacher_reader.h"

#include "records/records_database.h"

namespace sansu {

TeacherReader::TeacherReader(RecordsPlaces places)
    : places_(std::move(places))
{
}

// Defined here, where RecordsDatabase is a complete type that the unique_ptr can delete.
TeacherReader::~TeacherReader() = default;

RecordsDatabase* TeacherReader::open(QString* error)
{
    if (db_)
        return db_.get();
    RecordsAccess access = OpenRecordsToRead(places_);
    if (access.db) {
        db_ = std::move(access.db);
        return db_.get();
    }
    // The English reason goes to the log for whoever runs the machine; the
    // window says it in one line.
    qWarning("sansu6: the teacher's window cannot read the records: %s", qUtf8Printable(access.error));
    if (places_.teacherServer.isEmpty() && !places_.machine.server.isEmpty())
        *error = QStringLiteral("クラスの きろくが よめません（せんせいの せつぞく [teacher] database= が ありません）");
    else if (places_.teacherServer.isEmpty())
        *error = QStringLiteral("この きかいの きろくが よめません");
    else
        *error = QStringLiteral("サーバーの きろくが よめません（つながりません）");
    return nullptr;
}

QString TeacherReader::failed(const QString& why)
{
    QString line = QStringLiteral("きろくが よめません");
    if (db_ && db_->isServer()) {
        qWarning("sansu6: the teacher's window cannot read the server: %s", qUtf8Printable(why));
        if (db_->connectionLost())
            line = QStringLiteral("サーバーの きろくが よめません（つながりません）");
        else if (why.contains(QLatin1String("permission denied"), Qt::CaseInsensitive))
            line = QStringLiteral("サーバーの きろくが よめません（この ログインには よむ けんりが ありません）");
        else
            line = QStringLiteral("サーバーの きろくが よめません");
    }
    else
        qWarning("sansu6: the teacher's window cannot read the records file: %s", qUtf8Printable(why));
    // Comes last: the connection is questioned above, and pointers handed out by open() dangle
    // from here on.
    db_.reset();
    return line;
}

} // namespace sansu
