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

    bool fullMarks() const { return most > 0 && score >= most; }
    friend bool operator==(const SheetRecord&, const SheetRecord&) = default;
};

// A pupil's sheets as read for the records window or a report.
struct PupilHistory {
    std::vector<SheetRecord> sheets; // in the order graded
    bool partial = false;            // the server could not be read: only this machine's sheets
};

} // namespace sansu
