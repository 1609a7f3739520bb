#include "records/history_cache.h"

#include "records/history_merge.h"

#include <algorithm>

namespace sansu {

std::optional<PupilHistory> HistoryCache::get(const QString& pupilKey, const SheetTally& tally) const
{
    if (!history_ || pupilKey != pupilKey_ || !(tally == tally_))
        return std::nullopt;
    return history_;
}

void HistoryCache::keep(const QString& pupilKey, const PupilHistory& history)
{
    history_.reset();
    if (history.serverUnread() || history.machineUnread)
        return;
    pupilKey_ = pupilKey;
    history_ = history;
    tally_.count = static_cast<qint64>(history.sheets.size()) + history.leftOut;
    tally_.lastGradedAt = history.sheets.empty() ? 0 : history.sheets.back().gradedAt;
}

void HistoryCache::add(const SheetRecord& sheet)
{
    if (!history_ || sheet.pupilKey != pupilKey_)
        return;
    // In the order graded (a sheet of another machine's clock may come before the last).
    std::vector<SheetRecord>& sheets = history_->sheets;
    const auto at = std::lower_bound(sheets.begin(), sheets.end(), sheet, GradedBefore);
    // Read already: with a server the sheets are read on another thread
    // than the one that keeps them, and a read may come between.
    if (at != sheets.end() && at->uid == sheet.uid && at->gradedAt == sheet.gradedAt)
        return;
    sheets.insert(at, sheet);
    ++tally_.count;
    tally_.lastGradedAt = std::max(tally_.lastGradedAt, sheet.gradedAt);
}

} // namespace sansu
