#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace sansu {

// One graded sheet as it is kept: who, which drill and level, how it went,
// when, and with which version of the program.
struct SheetRecord {
    QString uid;       // made when the sheet is graded; the same sheet is kept once
    QString pupilKey;  // the name compared (see PupilKey); empty for a pupil without a name
    QString pupilName; // the name as typed at sign-in, trimmed
    QString form;      // the drill's window name, "Form6"
    QString title;     // the drill's title on its menu page
    int level = 0;     // 1 to 3; 0 for a drill without levels
    QString operation; // the operation chosen, for a drill that has one
    int score = 0;
    int most = 0;      // the most the sheet could score
    int seconds = 0;   // on the stopwatch
    qint64 gradedAt = 0; // milliseconds since 1970 (UTC)
    QString version;   // of the program
    QString className = {}; // the class (ClassKey); empty for the one class without a name

    bool fullMarks() const { return most > 0 && score >= most; }
    friend bool operator==(const SheetRecord&, const SheetRecord&) = default;
};

// A pupil's sheets as read for the records window or a report, and what of
// them could not be read: what is shown says so, and never that there is
// nothing when there may be.
struct PupilHistory {
    // How the school's server was read.
    enum class Server {
        None,        // no server is named: the records are this machine's file
        Read,
        Unreachable, // it did not answer
        Refused,     // it answered, but gave no sheets (this login may not read them)
    };

    std::vector<SheetRecord> sheets; // in the order graded
    Server server = Server::None;
    // This machine's records (its file, or with a server the sheets waiting
    // for it) could not be read: damaged, or this user may not read them.
    bool machineUnread = false;
    // Sheets read whose values cannot be right (a row changed inside the
    // file), left out of `sheets`.
    int leftOut = 0;
    // The records can be read here, but a new sheet cannot be kept (a
    // folder that cannot be written, and no server that takes it).
    bool cannotKeep = false;

    bool serverUnread() const { return server == Server::Unreachable || server == Server::Refused; }
    // Whether `sheets` may be only a part of the pupil's.
    bool partial() const { return serverUnread() || machineUnread || leftOut > 0; }
};

} // namespace sansu
