/*
 * Combines two lists of sheets by uid and sorts the result with the comparison that HistoryCache
 * also uses to find a new sheet's place.
 */
#include "records/history_merge.h"

#include <QSet>
#include <algorithm>
#include <tuple>

namespace sansu {

bool GradedBefore(const SheetRecord& a, const SheetRecord& b)
{
    return std::tie(a.gradedAt, a.uid) < std::tie(b.gradedAt, b.uid);
}

std::vector<SheetRecord> MergeHistory(std::vector<SheetRecord> fromServer, const std::vector<SheetRecord>& waiting)
{
    QSet<QString> seen;
    for (const SheetRecord& s : fromServer)
        seen.insert(s.uid);
    // When both lists hold a uid, the server's copy stays and the waiting one is dropped.
    for (const SheetRecord& s : waiting)
        if (!seen.contains(s.uid)) {
            seen.insert(s.uid);
            fromServer.push_back(s);
        }
    std::sort(fromServer.begin(), fromServer.end(), GradedBefore);
    return fromServer;
}

} // namespace sansu
