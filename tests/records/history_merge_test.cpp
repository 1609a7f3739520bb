// A pupil's history from the server and this machine's outbox: every sheet
// once, in the order graded, whichever side holds it.
#include "records/history_merge.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace sansu {
namespace {

SheetRecord sheet(const char* uid, qint64 gradedAt, int score = 50)
{
    SheetRecord s;
    s.uid = QString::fromLatin1(uid);
    s.form = QStringLiteral("Form3");
    s.level = 1;
    s.score = score;
    s.most = 100;
    s.gradedAt = gradedAt;
    return s;
}

QString uids(const std::vector<SheetRecord>& sheets)
{
    QStringList out;
    for (const SheetRecord& s : sheets)
        out << s.uid;
    return out.join(QLatin1Char(' '));
}

TEST(HistoryMerge, EverySheetOnceInTheOrderGraded)
{
    const struct {
        const char* what;
        std::vector<SheetRecord> server, waiting;
        const char* merged;
    } cases[] = {
        {"nothing anywhere", {}, {}, ""},
        {"the server alone", {sheet("a", 1), sheet("b", 2)}, {}, "a b"},
        {"the outbox alone (server down)", {}, {sheet("b", 2), sheet("a", 1)}, "a b"},
        {"waiting sheets after the server's", {sheet("a", 1)}, {sheet("c", 3), sheet("b", 2)}, "a b c"},
        // A sheet sent between reading the server and reading the outbox stands in both.
        {"a sheet in both is kept once", {sheet("a", 1), sheet("b", 2)}, {sheet("b", 2), sheet("c", 3)}, "a b c"},
        // Another machine's clock may be behind: order by when graded, not by where read.
        {"an earlier sheet from the outbox goes first", {sheet("b", 5)}, {sheet("a", 4)}, "a b"},
        {"the same moment is ordered by uid", {sheet("z", 7)}, {sheet("m", 7)}, "m z"},
        {"a sheet twice in the outbox is kept once", {}, {sheet("a", 1), sheet("a", 1)}, "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uids(MergeHistory(c.server, c.waiting)), QString::fromLatin1(c.merged)) << c.what;
}

TEST(HistoryMerge, TheServersCopyOfASheetInBothIsTheOneKept)
{
    // The server's row is the one the school keeps; the outbox's copy is only waiting.
    const std::vector<SheetRecord> merged = MergeHistory({sheet("a", 1, 90)}, {sheet("a", 1, 10)});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].score, 90);
}

} // namespace
} // namespace sansu
