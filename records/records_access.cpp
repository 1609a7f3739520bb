/*
 * Chooses between the machine's file and the school's server for a teacher's reading, and returns
 * either an open database or an English reason. The settings are gathered into places first, and
 * opening works from those alone. With a teacher's connection the order matters: the machine's
 * file is opened, its waiting sheets are sent through the classroom's connection, and only then is
 * the server opened for reading. A failure to send is a warning on the log, while a failure to
 * open ends in an error.
 */
#include "records/records_access.h"

#include "records/class_name.h"
#include "records/outbox.h"
#include "records/records_file.h"
#include "records/server_setting.h"

#include <QSettings>

namespace sansu {
namespace {

using Status = RecordsDatabase::Status;

// Why the machine's records cannot be read, for the command line.
QString Unread(const QString& folder, const RecordsDatabase::Opening& opening)
{
    const QString path = RecordsFilePath(folder);
    switch (opening.status) {
    case Status::Corrupt:
        return QStringLiteral("the records file %1 is damaged (%2); nothing is read from it and it is left as it is "
                              "(the program keeps it aside and carries the sheets it still holds into a new file "
                              "when it next starts)")
            .arg(path, opening.error.trimmed());
    case Status::Unreadable: return QStringLiteral("the records file %1 cannot be read by this user (its permissions); it is left as it is").arg(path);
    // Newer and Unavailable both come here, told apart only by the error text.
    default: return QStringLiteral("cannot open the records in %1: %2").arg(folder, opening.error.trimmed());
    }
}

QString TeacherSettingNamed()
{
    // Made only to learn where the system-wide settings lie on this machine, so that the message
    // can name the place; no value is read from it.
    const QSettings settings(QSettings::SystemScope, QStringLiteral("sansu6"));
    return QStringLiteral("[teacher] database= in %1 (or SANSU_TEACHER_DATABASE)").arg(settings.fileName());
}

// Sends what waits in the machine's outbox through the classroom's connection.
void SendWaiting(RecordsDatabase& machine, const QString& classroomServer)
{
    if (machine.count(RecordsDatabase::Table::Outbox) <= 0)
        return;
    const ServerOptions options = ServerConnectOptions(classroomServer);
    // A refused setting leaves an empty Opening without a db, so no connection is tried and the
    // warning below gives the refusal as its reason.
    RecordsDatabase::Opening classroom =
        options.refusal.isEmpty() ? RecordsDatabase::openServer(options.options) : RecordsDatabase::Opening{};
    const QString why = options.refusal.isEmpty() ? classroom.error.trimmed() : options.refusal;
    // The db is tested first, so SendOutbox runs only on an open connection. Failure does not stop
    // the caller: the server is still read, without those sheets.
    if (!classroom.db || !SendOutbox(machine, *classroom.db).allSent)
        qWarning("sansu6: some sheets of this machine could not be sent to the records server, and are not in what "
                 "is read: %s",
                 qUtf8Printable(classroom.db ? classroom.db->lastError() : why));
}

} // namespace

RecordsPlaces RecordsPlacesFromSettings()
{
    const ClassSetting inClass = RecordsClassSetting();
    return {{RecordsFolder(), RecordsServerSetting(), inClass.name, inClass.refusal}, TeacherServerSetting()};
}

RecordsAccess OpenRecordsToRead(const RecordsPlaces& places)
{
    RecordsAccess access;
    const RecordsStore::Place& place = places.machine;
    if (place.server.isEmpty() && places.teacherServer.isEmpty()) {
        FileOpening file = OpenRecordsFileToRead(place.folder);
        access.db = std::move(file.opening.db);
        // Only the status and error are used from here on, so the db can already have been moved
        // out.
        if (!access.db)
            access.error = Unread(place.folder, file.opening);
        return access;
    }
    if (places.teacherServer.isEmpty()) {
        // A setting that could not be used at all is said first.
        access.error = ServerConnectOptions(place.server).refusal;
        if (!access.error.isEmpty())
            return access;
        access.error = QStringLiteral("this machine's connection to the records server is a classroom's, which "
                                      "reads one pupil of its class only: the teacher's commands need the "
                                      "teacher's connection, set as %1")
                           .arg(TeacherSettingNamed());
        return access;
    }
    // The machine's sheets waiting for the server go to it first, so that
    // they are in what is read; a machine file that is there but cannot be
    // read holds sheets that would be missing.
    FileOpening file;
    // Without a classroom's server the file stays unopened and its db null, which skips the
    // sending below.
    if (!place.server.isEmpty()) {
        file = OpenRecordsFile(place.folder, QDateTime::currentDateTime(), WhenDamaged::LeaveAlone);
        const Status machine = file.opening.status;
        // Unavailable is not among these: the reading then goes on with nothing sent from this
        // machine.
        if (machine == Status::Corrupt || machine == Status::Unreadable || machine == Status::Newer) {
            access.error = Unread(place.folder, file.opening)
                         + QStringLiteral(": the sheets of this machine waiting for the server cannot be read");
            return access;
        }
    }
    // The teacher's setting is checked before anything is sent, so a refused one leaves the outbox
    // as it was.
    const ServerOptions options = ServerConnectOptions(places.teacherServer, QStringLiteral("the teacher's server setting"));
    if (!options.refusal.isEmpty()) {
        access.error = options.refusal;
        return access;
    }
    if (file.opening.db)
        SendWaiting(*file.opening.db, place.server);
    RecordsDatabase::Opening server = RecordsDatabase::openServer(options.options);
    if (!server.db) {
        access.error = QStringLiteral("cannot use the records server (%1) through the teacher's connection: %2")
                           .arg(options.shown, server.error.trimmed());
        return access;
    }
    access.db = std::move(server.db);
    return access;
}

} // namespace sansu
