// A class's summary for the teacher's window, counted by the database on
// the machine's SQLite file and on a school's server: each pupil's best
// sheet and count per drill, level and operation within the period, the
// days each practised, sheets that cannot be right left out and counted,
// the other class's pupil of the same name apart; and the list of classes.
#include "test_databases.h"

#include "records/class_summary.h"
#include "records/local_times.h"
#include "records/pupil_name.h"
#include "records/records_file.h"
#include "records/sheet_rank.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace sansu::test {
namespace {

enum class Backend { SQLite, PostgreSQL };

const QString kClass = QStringLiteral("6年1組");
const QDate kFrom(2024, 5, 1);
const QDate kTo(2024, 5, 31);

// Sheets of several pupils of two classes, in and out of May 2024: scores
// that tie in share but not in score, the board's sheets of different most.
std::vector<SheetRecord> Sheets()
{
    std::vector<SheetRecord> sheets;
    int n = 0;
    const auto add = [&](const char* pupil, const QString& inClass, const char* form, int level, const char* operation,
                         int score, int most, QDate day, int hour) {
        SheetRecord s = MakeSheet(++n, QString::fromUtf8(pupil));
        s.className = inClass;
        s.form = QLatin1String(form);
        s.level = level;
        s.operation = QString::fromUtf8(operation);
        s.score = score;
        s.most = most;
        s.gradedAt = QDateTime(day, QTime(hour, n % 60)).toMSecsSinceEpoch();
        sheets.push_back(s);
    };
    for (int d = 1; d <= 31; d += 3) {
        add("たろう", kClass, "Form3", 1 + d % 3, "", (d * 7) % 100, 100, QDate(2024, 5, d), 9 + d % 8);
        add("はなこ", kClass, "Form15", 2, d % 2 ? "たし算" : "ひき算", (d * 11) % 100, 100, QDate(2024, 5, d), 23);
    }
    // The board: 5 of 6 posed, then 4 of 4 (the greater share), then 2 of 2 (the same share, less).
    add("じろう", kClass, "Form16", 0, "", 5, 6, QDate(2024, 5, 2), 10);
    add("じろう", kClass, "Form16", 0, "", 4, 4, QDate(2024, 5, 3), 10);
    add("じろう", kClass, "Form16", 0, "", 2, 2, QDate(2024, 5, 4), 10);
    add("じろう", kClass, "Form16", 0, "", 0, 0, QDate(2024, 5, 4), 11);
    // Just outside the period, on either side.
    add("たろう", kClass, "Form3", 1, "", 100, 100, QDate(2024, 4, 30), 23);
    add("たろう", kClass, "Form3", 1, "", 100, 100, QDate(2024, 6, 1), 0);
    // The other class's たろう, a pupil of their own.
    add("たろう", QStringLiteral("6年2組"), "Form3", 1, "", 100, 100, QDate(2024, 5, 10), 10);
    return sheets;
}

class ClassSummaryTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (GetParam() == Backend::PostgreSQL) {
            SANSU_NEED_TEST_SERVER(server);
            schema_ = std::make_unique<ServerSchema>(*server);
        }
        RecordsDatabase::Opening o = GetParam() == Backend::SQLite
                                       ? OpenRecordsFile(folder_.path()).opening
                                       : RecordsDatabase::openServer(Options(schema_->connectionString()));
        ASSERT_TRUE(o.db) << o.error.toStdString();
        db_ = std::move(o.db);
    }
    QTemporaryDir folder_;
    std::unique_ptr<ServerSchema> schema_;
    std::unique_ptr<RecordsDatabase> db_;
};

TEST_P(ClassSummaryTest, EachPupilsBestAndCountPerDrillAndTheDaysPractisedAreCountedByTheDatabase)
{
    std::vector<SheetRecord> sheets = Sheets();
    ASSERT_TRUE(db_->insert(sheets)) << db_->lastError().toStdString();
    // One sheet changed inside the records: it cannot be right.
    QSqlQuery rot(db_->connection());
    ASSERT_TRUE(rot.exec(QStringLiteral("UPDATE sheets SET score = 500 WHERE uid = '%1'").arg(sheets[0].uid)));
    sheets.erase(sheets.begin());

    // What the records window makes of the same sheets, one by one.
    using Row = std::tuple<QString, QString, int, QString>;
    std::map<Row, std::pair<int, SheetRecord>> expected;
    std::map<QString, std::set<QDate>> days;
    LocalTimes times;
    for (const SheetRecord& s : sheets) {
        const QDate day = times.day(s.gradedAt);
        if (s.className != kClass || day < kFrom || day > kTo)
            continue;
        auto [it, first] = expected.try_emplace(Row{s.pupilKey, s.form, s.level, s.operation}, 0, s);
        ++it->second.first;
        if (ScoredMore(s.score, s.most, it->second.second.score, it->second.second.most))
            it->second.second = s;
        days[s.pupilKey].insert(day);
    }

    ClassRecords records(*db_);
    const std::optional<ClassSummary> summary = records.summary(kClass, kFrom, kTo);
    ASSERT_TRUE(summary) << records.lastError().toStdString();
    EXPECT_EQ(summary->leftOut, 1);
    ASSERT_EQ(summary->cells.size(), expected.size());
    auto want = expected.begin();
    for (const ClassSummaryCell& c : summary->cells) {
        SCOPED_TRACE((c.pupilKey + QLatin1Char(' ') + c.form + QLatin1Char(' ') + c.operation).toStdString());
        ASSERT_EQ((Row{c.pupilKey, c.form, c.level, c.operation}), want->first);
        EXPECT_EQ(c.sheets, want->second.first);
        EXPECT_EQ(c.bestScore, want->second.second.score);
        EXPECT_EQ(c.bestMost, want->second.second.most);
        ++want;
    }
    const auto board = std::find_if(summary->cells.begin(), summary->cells.end(),
                                    [](const ClassSummaryCell& c) { return c.form == QLatin1String("Form16"); });
    ASSERT_NE(board, summary->cells.end());
    EXPECT_EQ(std::make_pair(board->bestScore, board->bestMost), std::make_pair(4, 4)) << "the greatest share, then the score";

    ASSERT_EQ(summary->pupils.size(), days.size());
    for (const ClassSummaryPupil& p : summary->pupils) {
        SCOPED_TRACE(p.pupilKey.toStdString());
        EXPECT_EQ(p.days, std::vector<QDate>(days[p.pupilKey].begin(), days[p.pupilKey].end()));
        EXPECT_EQ(PupilKey(p.pupilName), p.pupilKey);
    }
    EXPECT_EQ(records.classes(), (QStringList{kClass, QStringLiteral("6年2組")}));
}

// The class's pupils, whenever they practised: those of the class alone,
// each once in the order of their keys, by the name of their latest sheet.
TEST_P(ClassSummaryTest, TheClassesPupilsAreEveryPupilOfItsSheetsOnceByTheirLatestName)
{
    std::vector<SheetRecord> sheets = Sheets();
    SheetRecord renamed = MakeSheet(900, QStringLiteral("たろう "));
    renamed.className = kClass;
    renamed.gradedAt = QDateTime(QDate(2024, 7, 1), QTime(9, 0)).toMSecsSinceEpoch();
    sheets.push_back(renamed);
    ASSERT_TRUE(db_->insert(sheets)) << db_->lastError().toStdString();
    std::map<QString, QString> latest;
    std::map<QString, qint64> when;
    for (const SheetRecord& s : sheets) {
        if (s.className != kClass || (when.count(s.pupilKey) && when[s.pupilKey] > s.gradedAt))
            continue;
        when[s.pupilKey] = s.gradedAt;
        latest[s.pupilKey] = s.pupilName;
    }
    ClassRecords records(*db_);
    const auto pupils = records.pupils(kClass);
    ASSERT_TRUE(pupils) << records.lastError().toStdString();
    ASSERT_EQ(pupils->size(), latest.size());
    auto want = latest.begin();
    for (const ClassSummaryPupil& p : *pupils) {
        EXPECT_EQ(p.pupilKey, want->first);
        EXPECT_EQ(p.pupilName, want->second);
        ++want;
    }
    EXPECT_TRUE(records.pupils(QStringLiteral("6年3組"))->empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, ClassSummaryTest, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

} // namespace
} // namespace sansu::test
