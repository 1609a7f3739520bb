#pragma once

#include "records/history_cache.h"
#include "records/personal_best.h"
#include "records/sheet_record.h"

#include <QString>
#include <optional>

namespace sansu {

// Where a pupil's sheets are read from: the records file on the writer's
// thread when the machine keeps them, the server's thread (with the sheets
// waiting in the outbox) when a school's server does.
class PupilReader {
public:
    virtual ~PupilReader() = default;
    // How many sheets the records hold of the pupil now and when the last
    // was graded; nullopt when that cannot be told without reading them.
    virtual std::optional<SheetTally> tallyOf(const QString& pupilKey) = 0;
    // Every sheet of the pupil that can be read, and what could not be.
    virtual PupilHistory readWhole(const QString& pupilKey) = 0;
};

// The signed-in pupil's sheets kept between reads and the bests they hold,
// on the thread that reads them: read once at sign-in, kept while their
// tally says the records still hold just those, and added to as the
// pupil's sheets are kept.
class PupilSheets {
public:
    explicit PupilSheets(PupilReader& reader)
        : reader_(reader)
    {
    }

    // The pupil's sheets as read before, where the records still hold just
    // those; else read again.
    PupilHistory read(const QString& pupilKey);
    // A sheet of the pupil just kept: what it beats of the pupil's earlier
    // sheets. Nothing unless all of those could be read (else an earlier,
    // better sheet may be among those not read).
    PersonalBest kept(const SheetRecord& sheet);

private:
    PupilReader& reader_;
    HistoryCache history_;
    // The bests of the pupil whose sheets are kept, once read whole.
    QString bestsOf_;
    std::optional<PersonalBests> bests_;
};

} // namespace sansu
