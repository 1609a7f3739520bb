/*
 * Turns the outcome of reading a pupil's history into the Japanese notes shown with the records.
 * HistoryNotes chooses which notes apply and in what order, RecordsNoteText words a single one,
 * and HistoryNoteText joins the chosen ones with spaces. AllNoteTexts goes through the whole enum
 * instead, so that the characters can be drawn ahead. No state is kept between calls.
 */
#include "records/view/records_notes.h"

namespace sansu {

QString RecordsNoteText(RecordsNote note, int count)
{
    switch (note) {
    case RecordsNote::Reading: return QStringLiteral("よみこんでいます…");
    case RecordsNote::NoneYet:
        return QStringLiteral("まだ きろくが ありません。ドリルで さいてんを すると、ここに のります。");
    case RecordsNote::NoneKept: return QStringLiteral("まだ きろくが ありません。");
    case RecordsNote::ServerUnreachable: return QStringLiteral("サーバーに つながらないので、きろくを よめません。");
    case RecordsNote::ServerRefused: return QStringLiteral("サーバーの きろくを よめません。");
    case RecordsNote::MachineUnread: return QStringLiteral("この パソコンの きろくを よめません。");
    case RecordsNote::ThisMachineOnly:
        return QStringLiteral("サーバーに つながらないので、この パソコンの きろくだけ です。");
    case RecordsNote::ThisMachineOnlyRefused:
        return QStringLiteral("サーバーの きろくを よめないので、この パソコンの きろくだけ です。");
    case RecordsNote::ServerOnly:
        return QStringLiteral("この パソコンの きろくを よめないので、サーバーの きろくだけ です。");
    case RecordsNote::LeftOut:
        return QStringLiteral("%1この きろくが こわれていて よめないので、のこりの きろくだけ です。").arg(count);
    case RecordsNote::AllLeftOut: return QStringLiteral("%1この きろくが こわれていて よめません。").arg(count);
    case RecordsNote::CannotKeep: return QStringLiteral("この パソコンには あたらしい きろくを のこせません。");
    }
    // The switch names every enumerator and has no default, so only a value outside the enum ends
    // here, with an empty text.
    return {};
}

std::vector<RecordsNote> HistoryNotes(const PupilHistory& h)
{
    using Server = PupilHistory::Server;
    std::vector<RecordsNote> notes;
    const bool shown = !h.sheets.empty();
    if (h.server == Server::Unreachable || h.server == Server::Refused) {
        const bool unreachable = h.server == Server::Unreachable;
        // The machine's sheets are all there is to show: when there are
        // none (or they cannot be read either), nothing could be read.
        if (shown)
            notes.push_back(unreachable ? RecordsNote::ThisMachineOnly : RecordsNote::ThisMachineOnlyRefused);
        else
            notes.push_back(unreachable ? RecordsNote::ServerUnreachable : RecordsNote::ServerRefused);
    } else if (h.machineUnread) {
        // Looked at only when the server did not fail. ServerOnly needs both a server that was
        // read and a sheet to show; otherwise the note says only that this machine could not be
        // read.
        notes.push_back(h.server == Server::Read && shown ? RecordsNote::ServerOnly : RecordsNote::MachineUnread);
    }
    // Joins the note above instead of replacing it: an unreachable server, sheets to show and
    // leftOut 2 give ThisMachineOnly, then LeftOut.
    if (h.leftOut > 0)
        notes.push_back(shown ? RecordsNote::LeftOut : RecordsNote::AllLeftOut);
    // "Grade, and it shows here" is not true where nothing can be kept.
    if (notes.empty() && !shown)
        notes.push_back(h.cannotKeep ? RecordsNote::NoneKept : RecordsNote::NoneYet);
    // Must stay after the test for empty notes: pushed earlier, it would keep NoneKept from being
    // added.
    if (h.cannotKeep)
        notes.push_back(RecordsNote::CannotKeep);
    return notes;
}

QString HistoryNoteText(const PupilHistory& history)
{
    QStringList texts;
    // Each note is handed the count, but only the texts of LeftOut and AllLeftOut have a place for
    // it.
    for (const RecordsNote note : HistoryNotes(history))
        texts << RecordsNoteText(note, history.leftOut);
    return texts.join(QLatin1Char(' '));
}

QStringList AllNoteTexts()
{
    QStringList texts;
    // Relies on Reading being the first enumerator and CannotKeep the last, with no gaps; a note
    // added outside that range would be missed. The count holds each of the ten digits once and
    // still fits a 32-bit int.
    for (int n = static_cast<int>(RecordsNote::Reading); n <= static_cast<int>(RecordsNote::CannotKeep); ++n)
        texts << RecordsNoteText(static_cast<RecordsNote>(n), 1234567890);
    return texts;
}

} // namespace sansu
