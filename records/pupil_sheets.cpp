/*
 * Serves a pupil's sheets from a cache while the reader's tally still matches it, and measures
 * each newly kept sheet against bests built from one whole read.
 */
#include "records/pupil_sheets.h"

#include <algorithm>

namespace sansu {

PupilHistory PupilSheets::read(const QString& pupilKey)
{
    if (const std::optional<SheetTally> tally = reader_.tallyOf(pupilKey))
        if (std::optional<PupilHistory> kept = history_.get(pupilKey, *tally))
            return std::move(*kept);
    PupilHistory history = reader_.readWhole(pupilKey);
    history_.keep(pupilKey, history);
    return history;
}

PersonalBest PupilSheets::kept(const SheetRecord& sheet)
{
    history_.add(sheet);
    if (bestsOf_ != sheet.pupilKey || !bests_) {
        bests_.reset();
        bestsOf_ = sheet.pupilKey;
        // Sheets left out as damaged are not shown either: the bests are of what is shown.
        PupilHistory before = read(sheet.pupilKey);
        // bests_ stays empty here, so the next kept sheet tries the whole read again.
        if (before.serverUnread() || before.machineUnread)
            return {};
        // The read may already hold this sheet, which would then be compared with itself.
        std::erase_if(before.sheets, [&sheet](const SheetRecord& s) { return s.uid == sheet.uid; });
        bests_.emplace(before.sheets);
    }
    const PersonalBest best = bests_->beaten(sheet);
    bests_->add(sheet);
    return best;
}

} // namespace sansu
