#pragma once

#include "records/sheet_record.h"

#include <QString>
#include <QStringList>

namespace sansu {

// The notes below the records window's table: what was read, and what of
// the pupil's records could not be. Never that there is nothing, when the
// records could not be read.
enum class RecordsNote {
    Reading,
    NoneYet,
    NoneKept, // none yet, where none can be kept (CannotKeep follows)
    // Nothing could be read, and why.
    ServerUnreachable,
    ServerRefused,
    MachineUnread,
    // A part could be read: only what is shown.
    ThisMachineOnly,        // the server did not answer
    ThisMachineOnlyRefused, // the server gave no sheets
    ServerOnly,             // this machine's waiting sheets could not be read
    LeftOut,                // some sheets are damaged (the count is said)
    AllLeftOut,             // every sheet read is damaged
    // The records are read, but a new sheet cannot be kept here.
    CannotKeep,
};
// `count`: the sheets left out, for LeftOut and AllLeftOut.
QString RecordsNoteText(RecordsNote note, int count = 0);

// The notes for a history read, in the order they are said.
std::vector<RecordsNote> HistoryNotes(const PupilHistory& history);
// Those notes as the one text below the table.
QString HistoryNoteText(const PupilHistory& history);

// Every text a note can say (with its figures as digits), for the
// characters drawn ahead.
QStringList AllNoteTexts();

} // namespace sansu
