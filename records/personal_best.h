#pragma once

#include "records/sheet_record.h"

#include <QHash>
#include <optional>
#include <vector>

namespace sansu {

// What a graded sheet did better than every earlier sheet of the same
// pupil, drill, level and operation: against the pupil's own, never
// another's.
struct PersonalBest {
    bool score = false;           // it scored more than ever before
    std::optional<int> fasterBy;  // with full marks, seconds quicker than the quickest full marks before
    bool any() const { return score || fasterBy.has_value(); }
};

// A pupil's bests, drill by drill: what a new sheet has to beat.
class PersonalBests {
public:
    PersonalBests() = default;
    explicit PersonalBests(const std::vector<SheetRecord>& sheets);

    // What `sheet` beats of the sheets added so far. Nothing on the first
    // sheet of its drill, level and operation: there was no best to beat.
    PersonalBest beaten(const SheetRecord& sheet) const;
    void add(const SheetRecord& sheet);

private:
    struct Best {
        int score = 0;
        int most = 0;
        std::optional<int> fastest; // of the sheets with full marks
    };
    static QString rowOf(const SheetRecord& sheet);
    QHash<QString, Best> bests_;
};

} // namespace sansu
