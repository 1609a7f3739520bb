#pragma once

#include "records/sheet_record.h"

#include <QString>
#include <optional>

namespace sansu {

// How many sheets the records hold of a pupil, and when the last was graded:
// what tells whether a history read before is still the whole of them.
struct SheetTally {
    qint64 count = 0;
    qint64 lastGradedAt = 0;
    friend bool operator==(const SheetTally&, const SheetTally&) = default;
};

// The signed-in pupil's sheets as last read whole, kept on the records'
// thread: the records window asks for them each time it opens, and a
// pupil's own best is worked out from them at every Grade. Reading a
// hundred thousand sheets again takes a tenth of a second; telling whether
// they are still all there (their count and last time, another program may
// have kept one meanwhile) takes a few milliseconds.
class HistoryCache {
public:
    // The history kept of `pupilKey`, when the records still hold just
    // those sheets (`tally`: what they hold now).
    std::optional<PupilHistory> get(const QString& pupilKey, const SheetTally& tally) const;
    // Keeps a history read whole (one with a part that could not be read is not kept).
    void keep(const QString& pupilKey, const PupilHistory& history);
    // A sheet of the pupil just kept by this program (once: one read since is not added again).
    void add(const SheetRecord& sheet);

private:
    QString pupilKey_;
    std::optional<PupilHistory> history_;
    SheetTally tally_;
};

} // namespace sansu
