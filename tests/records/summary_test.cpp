// What the records window and the report make of a pupil's sheets.
#include "test_databases.h"

#include "records/local_times.h"
#include "records/view/records_summary.h"

#include <QDateTime>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

// The last field says whether a drill has levels: with true it gets a row for each of levels 1 to
// 3, with false a single row of level 0. Form9 is missing on purpose in the tests below, as a
// drill without a row.
const std::vector<DrillInfo> kDrills{
    {QStringLiteral("Form3"), QStringLiteral("倍数、約数"), true},
    {QStringLiteral("Form13"), QStringLiteral("タマちゃんの応用問題"), false},
};

// A sheet of `form` at `level` on day `day` of May 2024 (at `hour`).
SheetRecord Sheet(const char* form, int level, int day, int score, int seconds, int most = 100, int hour = 15)
{
    SheetRecord s = MakeSheet(day * 100 + hour);
    s.form = QLatin1String(form);
    s.operation.clear(); // these drills have no choice of operation
    s.level = level;
    s.score = score;
    s.most = most;
    s.seconds = seconds;
    s.gradedAt = QDateTime(QDate(2024, 5, day), QTime(hour, 0)).toMSecsSinceEpoch();
    return s;
}

TEST(RecordsSummary, EachDrillAndLevelHasItsRowWithBestScoreQuickestFullMarksAndLastDay)
{
    // The sheets of Form3 at level 2 are not in the order of their days: day 5 stands before day
    // 4. The last day must therefore come from the times, not from the last sheet in the list.
    const std::vector<SheetRecord> sheets{
        Sheet("Form3", 2, 3, 100, 300), Sheet("Form3", 2, 5, 80, 90), // quicker, but not full marks
        Sheet("Form3", 2, 4, 100, 250), Sheet("Form13", 0, 6, 60, 400), Sheet("Form9", 1, 7, 100, 10),
    };
    const std::vector<SummaryRow> rows = SummaryRows(kDrills, sheets);
    ASSERT_EQ(rows.size(), 4u); // three levels, then one row without a level
    EXPECT_EQ(rows[1].level, 2);
    EXPECT_EQ(rows[1].sheets, 3);
    EXPECT_EQ(rows[1].bestScore, 100);
    // The 90 seconds belong to a score of 80 and do not count; of the two sheets with full marks,
    // 300 and 250 seconds, the quicker is taken.
    EXPECT_EQ(rows[1].fastestFullMarks, 250);
    EXPECT_EQ(rows[1].lastDay, QDate(2024, 5, 5));
    EXPECT_EQ(rows[0].sheets, 0);
    // Without sheets there is no best score at all, which is not the same as a best score of 0.
    EXPECT_FALSE(rows[0].bestScore);
    EXPECT_EQ(rows[3].level, 0);
    EXPECT_FALSE(rows[3].fastestFullMarks);
    // The sheet of a drill no menu shows is not counted anywhere.
    int counted = 0;
    for (const SummaryRow& r : rows)
        counted += r.sheets;
    EXPECT_EQ(counted, 4);
    // The newest sheet is that of Form9 on day 7, but it has no row. The next newest, Form13 on
    // day 6, decides, and its row is the last, index 3.
    EXPECT_EQ(LatestRow(rows, sheets), 3);

    const QDate today(2024, 5, 20);
    EXPECT_EQ(SummaryCells(rows[1], today),
              (QStringList{QStringLiteral("倍数、約数"), QStringLiteral("２"), QStringLiteral("3かい"),
                           QStringLiteral("100てん"), QStringLiteral("250びょう"), QStringLiteral("5月5日")}));
    // Skips the drill and the level, which an empty row shows too; the other four cells hold a
    // dash.
    EXPECT_EQ(SummaryCells(rows[0], today).mid(2), QStringList(4, QStringLiteral("－")));
    // The year is written only when it differs from today's: 5 May 2024 above has none.
    EXPECT_EQ(DayText(QDate(2023, 12, 24), today), QStringLiteral("2023年12月24日"));
}

TEST(RecordsSummary, AChartHasOnePointADayTheDaysBestSheet)
{
    const std::vector<SheetRecord> sheets{
        Sheet("Form3", 1, 2, 70, 200, 100, 9), Sheet("Form3", 1, 2, 90, 260, 100, 10),
        Sheet("Form3", 1, 2, 90, 240, 100, 11), Sheet("Form3", 1, 2, 40, 100, 100, 12),
        Sheet("Form3", 2, 2, 100, 50), Sheet("Form3", 1, 9, 60, 180),
    };
    const std::vector<DayPoint> points = DaySeries(sheets, {QStringLiteral("Form3"), 1, {}});
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].day, QDate(2024, 5, 2));
    EXPECT_EQ(points[0].score, 90);
    EXPECT_EQ(points[0].seconds, 240); // of the two best, the quicker
    EXPECT_EQ(points[1].day, QDate(2024, 5, 9));
    EXPECT_EQ(points[1].score, 60);
}

// A chart's days run a day or more beyond the days practised at either end,
// at least five days in all; its labels stand a whole number of days apart,
// six at most, one under the last day practised; its values reach a round
// top above the largest, with lines at its quarters.
TEST(RecordsSummary, AChartSpansItsDaysAndValuesWithWholeDaysAndRoundQuarters)
{
    const QDate today(2024, 5, 20);
    const auto day = [](const QDate& d, int score, int seconds, int most = 100) { return DayPoint{d, score, most, seconds}; };
    struct Case {
        const char* what;
        std::vector<DayPoint> points;
        ChartKind kind;
        int top;
    };
    const std::vector<Case> cases{
        {"no days yet: around today", {}, ChartKind::Score, 100},
        {"one day", {day({2024, 5, 3}, 40, 75)}, ChartKind::Score, 100},
        // The board counts the boxes posed; its chart shows the share, of 100.
        {"a board of 24 boxes", {day({2024, 5, 3}, 7, 75, 24), day({2024, 5, 4}, 24, 70, 24)}, ChartKind::Score, 100},
        {"a board of 30 boxes", {day({2024, 5, 3}, 7, 75, 30)}, ChartKind::Score, 100},
        {"short times", {day({2024, 5, 3}, 40, 75), day({2024, 5, 5}, 60, 20)}, ChartKind::Time, 80},
        {"longer times", {day({2024, 5, 3}, 40, 100)}, ChartKind::Time, 160},
        {"minutes", {day({2024, 5, 3}, 40, 130), day({2024, 5, 9}, 40, 500)}, ChartKind::Time, 720},
        {"two months", {day({2024, 3, 1}, 40, 75), day({2024, 3, 20}, 90, 60), day({2024, 4, 30}, 100, 50)},
         ChartKind::Score, 100},
        {"across a new year", {day({2023, 12, 30}, 40, 75), day({2024, 1, 2}, 90, 60)}, ChartKind::Score, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartScale scale = ScaleFor(c.points, c.kind, today);
        const QDate first = c.points.empty() ? today : c.points.front().day;
        const QDate last = c.points.empty() ? today : c.points.back().day;
        EXPECT_GE(scale.firstDay.daysTo(first), 1);
        EXPECT_GE(last.daysTo(scale.lastDay), 1);
        EXPECT_GE(scale.firstDay.daysTo(scale.lastDay), 5);
        EXPECT_LE(std::abs(scale.firstDay.daysTo(first) - last.daysTo(scale.lastDay)), 1) << "the days in the middle";

        ASSERT_FALSE(scale.labelDays.empty());
        EXPECT_LE(scale.labelDays.size(), 6u);
        EXPECT_NE(std::find(scale.labelDays.begin(), scale.labelDays.end(), last), scale.labelDays.end());
        const qint64 step = scale.labelDays.size() > 1 ? scale.labelDays[0].daysTo(scale.labelDays[1]) : 1;
        EXPECT_GE(step, 1);
        for (std::size_t i = 1; i < scale.labelDays.size(); ++i)
            EXPECT_EQ(scale.labelDays[i - 1].daysTo(scale.labelDays[i]), step);
        EXPECT_LE(scale.firstDay, scale.labelDays.front());
        EXPECT_GE(scale.lastDay, scale.labelDays.back());
        EXPECT_GT(scale.firstDay.addDays(step), scale.labelDays.front()) << "a label left out at the start";
        EXPECT_LT(scale.lastDay.addDays(-step), scale.labelDays.back()) << "a label left out at the end";

        EXPECT_EQ(scale.top, c.top);
        EXPECT_EQ(scale.top % 4, 0) << "quarters of whole values";
        for (const DayPoint& p : c.points)
            EXPECT_LE(ChartValue(p, c.kind), scale.top);
        EXPECT_LT(scale.low, 0);
        EXPECT_GT(scale.high, scale.top);
    }
}

} // namespace
} // namespace sansu::test

namespace sansu::test {
namespace {

TEST(RecordsSummary, LocalTimesAgreeWithTheTimeZoneAcrossItsChanges)
{
    // Summer time in spring and autumn, a zone without it, half-hour summer time.
    for (const char* id : {"Europe/Berlin", "Asia/Tokyo", "Australia/Lord_Howe", "America/St_Johns"}) {
        const QTimeZone zone(id);
        ASSERT_TRUE(zone.isValid()) << id;
        // One object answers for the whole year, so it has to notice each change of the clocks
        // between one call and the next.
        LocalTimes times(zone);
        const qint64 start = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 end = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        int differing = 0;
        // Steps of 7 minutes 13 seconds give about 73,000 moments a year. They are shorter than
        // the smallest change, half an hour, so none is stepped over, and they fall on ever
        // different minutes and seconds.
        for (qint64 ms = start; ms < end; ms += 7 * 60000 + 13000) {
            const QDateTime expected = QDateTime::fromMSecsSinceEpoch(ms, zone);
            const QDateTime wall = times.wall(ms);
            // Compares what a clock on the wall shows, since == on two QDateTimes would compare
            // the moments they stand for. Counting the differences gives one failure per zone
            // instead of thousands.
            differing += wall.date() != expected.date() || wall.time() != expected.time();
        }
        EXPECT_EQ(differing, 0) << id;
    }
}

} // namespace
} // namespace sansu::test

namespace sansu::test {
namespace {

// A known history, and what the charts and the table make of it.
TEST(RecordsSummary, TheChartsShowSharesFullMarksTimesGapsAndEachOperationApart)
{
    const auto board = [](int day, int score, int most, int seconds = 60) {
        return Sheet("Form16", 0, day, score, seconds, most);
    };
    const auto squares = [](int day, const char16_t* operation, int score, int seconds) {
        SheetRecord s = Sheet("Form15", 1, day, score, seconds);
        s.operation = QString::fromUtf16(operation);
        return s;
    };
    const std::vector<DrillInfo> drills{{QStringLiteral("Form15"), QStringLiteral("百ますゲーム"), true},
                                        {QStringLiteral("Form16"), QStringLiteral("百ます応用問題"), false},
                                        {QStringLiteral("Form3"), QStringLiteral("倍数、約数"), true}};
    const std::vector<SheetRecord> sheets{
        // The board: 1 of 1 posed is all of it; 2 of 6 a third.
        board(1, 1, 1), board(2, 2, 6), board(3, 6, 6),
        // A blank sheet graded at once is quick, not good; full marks later that day.
        Sheet("Form3", 1, 1, 0, 4), Sheet("Form3", 1, 1, 100, 200, 100, 16), Sheet("Form3", 1, 2, 90, 100),
        // Three days, then a holiday of more than a week.
        Sheet("Form3", 1, 3, 100, 150), Sheet("Form3", 1, 20, 100, 120),
        // The hundred squares, adding and dividing apart.
        squares(4, u"わり算", 70, 300), squares(5, u"たし算", 100, 90), squares(6, u"わり算", 100, 280),
    };

    const RowKey boardRow{QStringLiteral("Form16"), 0, {}};
    std::vector<int> shares;
    for (const DayPoint& p : DaySeries(sheets, boardRow))
        shares.push_back(ChartValue(p, ChartKind::Score));
    EXPECT_EQ(shares, (std::vector<int>{100, 33, 100})) << "the share of what was posed, in points of 100";

    const RowKey form3{QStringLiteral("Form3"), 1, {}};
    std::vector<std::pair<int, int>> times; // day, seconds
    for (const DayPoint& p : FullMarkSeries(sheets, form3))
        times.emplace_back(p.day.day(), ChartValue(p, ChartKind::Time));
    EXPECT_EQ(times, (std::vector<std::pair<int, int>>{{1, 200}, {3, 150}, {20, 120}})) << "full marks only";
    const std::vector<DayPoint> days = DaySeries(sheets, form3);
    ASSERT_EQ(days.size(), 4u);
    EXPECT_TRUE(Joined(days[0], days[1]));
    EXPECT_TRUE(Joined(days[1], days[2]));
    EXPECT_FALSE(Joined(days[2], days[3])) << "the holiday is a gap";

    const std::vector<SummaryRow> rows = SummaryRows(drills, sheets);
    // Level 1 of the squares is a row for each operation, in the drill's order.
    ASSERT_EQ(rows.size(), 3u + 1u + 1u + 3u);
    EXPECT_EQ(rows[0].operation, QStringLiteral("たし算"));
    EXPECT_EQ(rows[1].operation, QStringLiteral("わり算"));
    EXPECT_EQ(rows[1].sheets, 2);
    EXPECT_EQ(rows[1].fastestFullMarks, 280);
    EXPECT_EQ(DaySeries(sheets, rows[0].key()).size(), 1u) << "no dividing in the adding row";
    const QDate today(2024, 5, 30);
    EXPECT_EQ(SummaryCells(rows[1], today)[0], QStringLiteral("百ますゲーム（わり算）"));
    EXPECT_EQ(SummaryCells(rows[4], today)[3], QStringLiteral("6/6")) << "the board's best, as it was posed";
    // Every row says its drill, the rows of levels 2 and 3 too.
    for (const SummaryRow& r : rows)
        EXPECT_TRUE(SummaryCells(r, today)[0].startsWith(r.drill.title)) << r.level;
    // The pupil's own best sheets of a row: the board's 6 of 6 before its 1 of 1, then 2 of 6.
    const std::vector<SheetRecord> best = BestSheets(sheets, boardRow);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(std::pair(best[0].score, best[0].most), std::pair(6, 6));
    EXPECT_EQ(std::pair(best[2].score, best[2].most), std::pair(2, 6));
}

} // namespace
} // namespace sansu::test
