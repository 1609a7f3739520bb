// A pupil's own best: what a new sheet beats of the pupil's earlier sheets
// of its drill, level and operation.
#include "records/personal_best.h"

#include <gtest/gtest.h>
#include <optional>

namespace sansu::test {
namespace {

// Level is fixed at 1, so rows differ in form, operation, marks and time. The operation is decoded
// as UTF-8 because one row passes わり算.
SheetRecord Sheet(int score, int seconds, int most = 100, const char* operation = "", const char* form = "Form3")
{
    SheetRecord s;
    s.form = QLatin1String(form);
    s.level = 1;
    s.operation = QString::fromUtf8(operation);
    s.score = score;
    s.most = most;
    s.seconds = seconds;
    return s;
}

struct Step {
    const char* what;
    SheetRecord sheet;
    bool score;
    // Seconds gained on the quickest earlier full marks, not on the latest: 168 after 180 and 190
    // gives 12, not 22. Empty where no gain is expected.
    std::optional<int> fasterBy;
};

TEST(PersonalBest, ASheetIsABestOnlyWhenItBeatsThePupilsOwnEarlierOnes)
{
    // Order matters, since each row is judged against the rows above it. On the board, 2 of 6 is a
    // smaller share than 1 of 1, while 6 of 6 equals that share over more questions and so counts.
    const Step steps[] = {
        {"the first sheet: nothing to beat", Sheet(60, 200), false, {}},
        {"a lower score", Sheet(50, 150), false, {}},
        {"a higher score", Sheet(80, 210), true, {}},
        {"the same score, quicker", Sheet(80, 100), false, {}},
        {"full marks for the first time: no quicker full marks before", Sheet(100, 180), true, {}},
        {"full marks again, slower", Sheet(100, 190), false, {}},
        {"full marks again, 12 seconds quicker", Sheet(100, 168), false, 12},
        {"another operation is a row of its own", Sheet(100, 60, 100, "わり算"), false, {}},
        {"the board: its first sheet", Sheet(1, 30, 1, "", "Form16"), false, {}},
        {"the board: 2 of 6 is not more than 1 of 1", Sheet(2, 30, 6, "", "Form16"), false, {}},
        {"the board: 6 of 6, all of more", Sheet(6, 40, 6, "", "Form16"), true, {}},
    };
    PersonalBests bests;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Asked before the sheet is added, or it would be compared with itself.
        const PersonalBest best = bests.beaten(s.sheet);
        EXPECT_EQ(best.score, s.score);
        EXPECT_EQ(best.fasterBy, s.fasterBy);
        EXPECT_EQ(best.any(), s.score || s.fasterBy.has_value());
        // Added even when it beat nothing, as later rows need it.
        bests.add(s.sheet);
    }
}

} // namespace
} // namespace sansu::test
