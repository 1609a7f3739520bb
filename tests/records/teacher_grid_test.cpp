// The teacher's grid of a class, from the class's summary of a records file:
// a drill's best over its levels and operations, its sheets summed, the
// bands, the periods' first and last days, the sort orders, and the other
// class's pupil of the same name kept apart.
#include "test_databases.h"

#include "records/class_summary.h"
#include "records/records_file.h"
#include "records/view/teacher_grid.h"
#include "records/view/teacher_period.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace sansu::test {
namespace {

const QString kClass = QStringLiteral("6年1組");
// The place of a drill here is the place of its cell in a GridRow: cells[0] is Form3's, cells[1]
// Form15's, cells[2] Form16's. Expected::drill below counts the same way, so a drill put in
// between would shift those numbers.
const std::vector<DrillInfo> kDrills = {
    {QStringLiteral("Form3"), QStringLiteral("倍数、約数"), true},
    {QStringLiteral("Form15"), QStringLiteral("百ますゲーム"), true},
    {QStringLiteral("Form16"), QStringLiteral("百ます応用問題"), false},
};

struct Sheet {
    const char* pupil;
    QString inClass;
    const char* form;
    int level;
    const char* operation;
    int score;
    int most;
    QDate day;
    QTime time;
};

class TeacherGridTest : public ::testing::Test {
protected:
    // Opens the records file in the fixture's folder and leaves the open database in db_, which
    // grid() dereferences, so a test calls keep() first. The fatal checks need a function
    // returning void, and they end keep() alone, not the test that called it.
    void keep(const std::vector<Sheet>& sheets)
    {
        RecordsDatabase::Opening o = OpenRecordsFile(folder_.path()).opening;
        ASSERT_TRUE(o.db) << o.error.toStdString();
        db_ = std::move(o.db);
        std::vector<SheetRecord> records;
        for (const Sheet& s : sheets) {
            // Numbered from 1 so that each sheet of a call has its own uid, even two that are
            // otherwise alike. MakeSheet's pupil key, title and seconds are kept; the fields set
            // below replace its other values.
            SheetRecord r = MakeSheet(static_cast<int>(records.size()) + 1, QString::fromUtf8(s.pupil));
            r.className = s.inClass;
            r.form = QLatin1String(s.form);
            r.level = s.level;
            r.operation = QString::fromUtf8(s.operation);
            r.score = s.score;
            r.most = s.most;
            r.gradedAt = QDateTime(s.day, s.time).toMSecsSinceEpoch();
            records.push_back(r);
        }
        ASSERT_TRUE(db_->insert(records));
    }
    // Both days of the period are passed on as they are. A failed read is reported with EXPECT,
    // since a function that returns a value cannot use ASSERT, and gives no rows, so callers check
    // what they got before they use it.
    std::vector<GridRow> grid(const QString& inClass, const Period& period)
    {
        ClassRecords records(*db_);
        const std::optional<ClassSummary> summary = records.summary(inClass, period.from, period.to);
        EXPECT_TRUE(summary) << records.lastError().toStdString();
        return summary ? ClassGrid(*summary, kDrills) : std::vector<GridRow>{};
    }
    // The pointer leads into `rows`: it holds only while that vector lives and is neither changed
    // nor sorted. A name not found gives null.
    static const GridRow* rowOf(const std::vector<GridRow>& rows, const char* name)
    {
        for (const GridRow& r : rows)
            if (r.pupilShown == QString::fromUtf8(name))
                return &r;
        return nullptr;
    }

    // Declared before db_, so it is destroyed after it: the database object is gone before the
    // folder with its file is removed.
    QTemporaryDir folder_;
    std::unique_ptr<RecordsDatabase> db_;
};

TEST_F(TeacherGridTest, ADrillsCellIsItsBestShareOverLevelsAndOperationsWithEverySheetCounted)
{
    const QDate d(2024, 5, 10);
    const QTime t(10, 0);
    keep({
        // Level 1 scored more, level 2 the greater share: the share counts.
        {"たろう", kClass, "Form3", 1, "", 70, 100, d, t},
        {"たろう", kClass, "Form3", 2, "", 80, 100, d, t},
        {"たろう", kClass, "Form3", 2, "", 40, 100, d.addDays(1), t},
        // Two operations, never mixed in the summary, one cell in the grid.
        {"たろう", kClass, "Form15", 1, "たし算", 49, 100, d, t},
        {"たろう", kClass, "Form15", 1, "ひき算", 50, 100, d, t},
        // The board: 4 of 4 beats 5 of 6.
        {"たろう", kClass, "Form16", 0, "", 5, 6, d, t},
        {"たろう", kClass, "Form16", 0, "", 4, 4, d, t},
        {"はなこ", kClass, "Form3", 1, "", 75, 100, d, t},
        {"はなこ", kClass, "Form15", 1, "たし算", 10, 100, d, t},
    });
    const std::vector<GridRow> rows = grid(kClass, {QDate(2024, 5, 1), QDate(2024, 5, 31)});
    const GridRow* taro = rowOf(rows, "たろう");
    const GridRow* hanako = rowOf(rows, "はなこ");
    ASSERT_TRUE(taro && hanako);

    struct Expected {
        const GridRow* row;
        std::size_t drill;
        int sheets, score, most;
        ScoreBand band;
    };
    // For たろう, 70, 80 and 40 of 100 make three sheets with 80 the best; 49 and 50 are compared,
    // not added, and give 50; 4 of 4 is 1.0 against 0.83 for 5 of 6. はなこ has no sheet of Form16,
    // so that cell must stay at 0 of 0 with the band None, not Low.
    const Expected cases[] = {
        {taro, 0, 3, 80, 100, ScoreBand::High},   {taro, 1, 2, 50, 100, ScoreBand::Middle},
        {taro, 2, 2, 4, 4, ScoreBand::Full},      {hanako, 0, 1, 75, 100, ScoreBand::High},
        {hanako, 1, 1, 10, 100, ScoreBand::Low},  {hanako, 2, 0, 0, 0, ScoreBand::None},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.row->pupilShown.toStdString() + " " + kDrills[e.drill].form.toStdString());
        const ClassGridCell& cell = e.row->cells[e.drill];
        EXPECT_EQ(cell.sheets, e.sheets);
        EXPECT_EQ(cell.bestScore, e.score);
        EXPECT_EQ(cell.bestMost, e.most);
        EXPECT_EQ(cell.band(), e.band);
        EXPECT_TRUE(GridCellText(cell).startsWith(BandMark(e.band)));
    }
    EXPECT_EQ(taro->sheets, 7);
    EXPECT_EQ(taro->lastDay, d.addDays(1));
    EXPECT_EQ(hanako->sheets, 2);
}

// The grid's column headings are cut where the title's words meet, never
// inside a word shorter than a line.
TEST(TeacherGridHeadings, TitlesAreCutWhereTheirWordsMeet)
{
    // No expected line is longer than four characters. 倍数、約数 has five and is cut after the comma,
    // which stays on the upper line; エレベーター is one word of six, so it is cut inside, after four. A
    // blank at a cut is dropped.
    const struct {
        const char16_t* title;
        const char16_t* heading;
    } cases[] = {
        {u"約分", u"約分"},
        {u"倍数、約数", u"倍数、\n約数"},
        {u"分数の計算", u"分数の\n計算"},
        {u"分数のたし算", u"分数の\nたし算"},
        {u"比、比例の計算", u"比、\n比例の\n計算"},
        {u"タマちゃんの応用問題", u"タマ\nちゃんの\n応用問題"},
        {u"百ますゲーム", u"百ます\nゲーム"},
        {u"百ます応用問題", u"百ます\n応用問題"},
        {u"エレベーター", u"エレベー\nター"},
        {u"エレベーター かけ算、わり算", u"エレベー\nター\nかけ算、\nわり算"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColumnHeading(QString::fromStdU16String(c.title)).toStdU16String(), std::u16string(c.heading))
            << QString::fromStdU16String(c.title).toStdString();
}

// The summary is built by hand, without a file. 45 of 50 is 0.9 and beats 80 of 100 though its
// score is smaller; the second case swaps the two, so neither cell may win by its place. 2 of 2
// and 4 of 4 are equal shares, and the score decides for 4.
TEST(TeacherGridCells, TheBestIsTheGreatestShareThenTheGreaterScore)
{
    ClassSummary summary;
    summary.pupils.push_back({QStringLiteral("たろう"), QStringLiteral("たろう"), {QDate(2024, 5, 1)}});
    const struct {
        ClassSummaryCell first, second;
        int score, most;
    } cases[] = {
        {{"", "Form3", 1, "", 1, 45, 50}, {"", "Form3", 2, "", 1, 80, 100}, 45, 50},
        {{"", "Form3", 1, "", 1, 80, 100}, {"", "Form3", 2, "", 1, 45, 50}, 45, 50},
        {{"", "Form3", 1, "", 1, 2, 2}, {"", "Form3", 2, "", 1, 4, 4}, 4, 4},
    };
    for (const auto& c : cases) {
        ClassSummary s = summary;
        for (ClassSummaryCell cell : {c.first, c.second}) {
            cell.pupilKey = QStringLiteral("たろう");
            s.cells.push_back(cell);
        }
        const std::vector<GridRow> rows = ClassGrid(s, kDrills);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].cells[0].bestScore, c.score);
        EXPECT_EQ(rows[0].cells[0].bestMost, c.most);
        EXPECT_EQ(rows[0].cells[0].sheets, 2);
    }
}

TEST_F(TeacherGridTest, APeriodHoldsItsFirstAndLastDaysWholeAndNothingBeyond)
{
    // Weeks run from Monday to Sunday, and February 2024 ends on the 29th. The terms are April to
    // July, September to December and January to March; 20 August lies between two of them and
    // gets the one that has just ended.
    struct Case {
        PeriodKind kind;
        QDate today, from, to;
    };
    // Sunday 2024-05-12 is the last day of its week; Monday the first.
    const Case cases[] = {
        {PeriodKind::Week, QDate(2024, 5, 12), QDate(2024, 5, 6), QDate(2024, 5, 12)},
        {PeriodKind::Week, QDate(2024, 5, 13), QDate(2024, 5, 13), QDate(2024, 5, 19)},
        {PeriodKind::Month, QDate(2024, 2, 10), QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {PeriodKind::Term, QDate(2024, 4, 1), QDate(2024, 4, 1), QDate(2024, 7, 31)},
        {PeriodKind::Term, QDate(2024, 8, 20), QDate(2024, 4, 1), QDate(2024, 7, 31)},
        {PeriodKind::Term, QDate(2024, 9, 1), QDate(2024, 9, 1), QDate(2024, 12, 31)},
        {PeriodKind::Term, QDate(2025, 3, 31), QDate(2025, 1, 1), QDate(2025, 3, 31)},
    };
    std::vector<Sheet> sheets;
    // Four sheets a case, right at the edges. For the week of 6 May they are 5 May 23:59:59, 6 May
    // 0:00, 12 May 23:59:59 and 13 May 0:00; the outer two must be left out.
    for (const Case& c : cases)
        for (const QDate& day : {c.from.addDays(-1), c.from, c.to, c.to.addDays(1)})
            sheets.push_back({"たろう", kClass, "Form3", 1, "", 100, 100, day,
                              day == c.to || day == c.from.addDays(-1) ? QTime(23, 59, 59) : QTime(0, 0)});
    // All the cases share one file, so a long period also holds sheets of shorter ones: the term
    // from April has those of the May weeks. That is why the checks below look for single days and
    // do not count sheets.
    keep(sheets);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const Period p = PeriodOf(c.kind, c.today);
        EXPECT_EQ(p.from, c.from);
        EXPECT_EQ(p.to, c.to);
        const std::vector<GridRow> rows = grid(kClass, p);
        ASSERT_EQ(rows.size(), 1u);
        // The first day's midnight and the last day's last second; never the days either side.
        std::set<QDate> days(rows[0].days.begin(), rows[0].days.end());
        EXPECT_TRUE(days.count(c.from) && days.count(c.to));
        EXPECT_FALSE(days.count(c.from.addDays(-1)) || days.count(c.to.addDays(1)));
        // The last day within the period, not of all the pupil's sheets: in the week to 12 May it
        // is the 12th, though the file has later ones.
        EXPECT_EQ(rows[0].lastDay, c.to);
    }
}

TEST_F(TeacherGridTest, TwoPupilsOfOneNameInTwoClassesAreEachOnlyInTheirOwnClass)
{
    const QDate d(2024, 5, 10);
    // The scores show a mix-up by name: with the other class's sheets added, 6年1組 would have three
    // sheets and the band Full instead of one sheet and Low.
    keep({{"たろう", kClass, "Form3", 1, "", 30, 100, d, QTime(9, 0)},
          {"たろう", QStringLiteral("6年2組"), "Form3", 1, "", 100, 100, d, QTime(9, 0)},
          {"たろう", QStringLiteral("6年2組"), "Form3", 1, "", 100, 100, d, QTime(9, 5)}});
    const Period may{QDate(2024, 5, 1), QDate(2024, 5, 31)};
    const std::vector<GridRow> first = grid(kClass, may);
    const std::vector<GridRow> second = grid(QStringLiteral("6年2組"), may);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].cells[0].sheets, 1);
    EXPECT_EQ(first[0].cells[0].band(), ScoreBand::Low);
    EXPECT_EQ(second[0].cells[0].sheets, 2);
    EXPECT_EQ(second[0].cells[0].band(), ScoreBand::Full);
}

TEST_F(TeacherGridTest, TheGridSortsByNameByLastDayAndBySheets)
{
    const QDate d(2024, 5, 10);
    const QTime t(9, 0);
    keep({
        {"かずお", kClass, "Form3", 1, "", 50, 100, d, t},
        {"かずお", kClass, "Form3", 1, "", 50, 100, d, t},
        {"あきこ", kClass, "Form3", 1, "", 50, 100, d.addDays(2), t},
        {"さくら", kClass, "Form3", 1, "", 50, 100, d.addDays(1), t},
        {"さくら", kClass, "Form3", 1, "", 50, 100, d.addDays(1), t},
        {"さくら", kClass, "Form3", 1, "", 50, 100, d.addDays(1), t},
        {"いちろう", kClass, "Form3", 1, "", 50, 100, QDate(2024, 4, 2), t},
    });
    std::vector<GridRow> rows = grid(kClass, {QDate(2024, 5, 1), QDate(2024, 5, 31)});
    ASSERT_EQ(rows.size(), 3u) << "いちろう practised in April alone";
    // In May the last days of あきこ, さくら and かずお are the 12th, 11th and 10th, and their sheets 1, 3
    // and 2, so the three orders differ.
    const struct {
        GridOrder order;
        std::vector<const char*> names;
    } cases[] = {
        {GridOrder::Name, {"あきこ", "いちろう", "かずお", "さくら"}},
        {GridOrder::LastDay, {"あきこ", "さくら", "かずお", "いちろう"}},
        {GridOrder::Sheets, {"さくら", "かずお", "あきこ", "いちろう"}},
    };
    // With the class's pupils of every period, one who has not practised in
    // this one has a row of no sheets, last by day and by sheets.
    ClassRecords records(*db_);
    const std::optional<ClassSummary> all = records.summary(kClass, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_TRUE(all);
    const std::optional<ClassSummary> may = records.summary(kClass, QDate(2024, 5, 1), QDate(2024, 5, 31));
    ASSERT_TRUE(may);
    // The cells come from May and the pupils from the whole year, which brings いちろう in as the
    // fourth row.
    rows = ClassGrid(*may, kDrills, all->pupils);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& c : cases) {
        SortGrid(rows, c.order);
        std::vector<QString> got, want;
        for (const GridRow& r : rows)
            got.push_back(r.pupilShown);
        for (const char* n : c.names)
            want.push_back(QString::fromUtf8(n));
        EXPECT_EQ(got, want) << int(c.order);
    }
}

} // namespace
} // namespace sansu::test
