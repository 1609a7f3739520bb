// The signed-in pupil's sheets as the store keeps them between reads, and
// the bests told from them, with the machine's file and with a school's
// server (where they are read on the server's thread): a best is against
// every earlier sheet of the pupil, wherever it was kept, and a history kept
// follows what other machines keep meanwhile.
#include "run_until.h"
#include "test_databases.h"

#include "records/history_cache.h"
#include "records/records_file.h"
#include "records/records_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

enum class Backend { File, Server };

PupilHistory ReadHistory(RecordsStore& store, const QString& pupilKey)
{
    QObject context;
    std::optional<PupilHistory> read;
    store.readHistory(pupilKey, &context, [&read](PupilHistory h) { read = std::move(h); });
    EXPECT_TRUE(RunUntil([&read] { return read.has_value(); }));
    return read.value_or(PupilHistory{});
}

// A sheet of たろう's in Form3 at level 1; `n` orders them in time.
SheetRecord Sheet(int n, int score, int seconds)
{
    SheetRecord s = MakeSheet(n);
    s.form = QStringLiteral("Form3");
    s.level = 1;
    s.operation = QString();
    s.score = score;
    s.most = 100;
    s.seconds = seconds;
    return s;
}

class PupilSheets : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (GetParam() == Backend::File)
            return;
        SANSU_NEED_TEST_SERVER(server);
        schema_ = std::make_unique<ServerSchema>(*server);
    }
    RecordsStore::Place place() const { return {folder_.path(), schema_ ? schema_->connectionString() : QString()}; }
    // Kept by another machine of the school (or, with the file alone,
    // another copy of the program), past the store.
    void keptElsewhere(const std::vector<SheetRecord>& sheets) const
    {
        RecordsDatabase::Opening o = schema_ ? RecordsDatabase::openServer(Options(schema_->connectionString()))
                                             : OpenRecordsFile(folder_.path()).opening;
        ASSERT_TRUE(o.db) << o.error.toStdString();
        ASSERT_TRUE(o.db->insert(sheets)) << o.db->lastError().toStdString();
    }

    QTemporaryDir folder_;
    std::unique_ptr<ServerSchema> schema_;
};

TEST_P(PupilSheets, ABestIsToldAgainstEveryEarlierSheetOfThePupilWhereverItWasKept)
{
    keptElsewhere({Sheet(1, 90, 260)});
    RecordsStore store(place());
    std::vector<std::pair<QString, PersonalBest>> told;
    QObject::connect(&store, &RecordsStore::personalBest,
                     [&told](const SheetRecord& s, const PersonalBest& b) { told.emplace_back(s.uid, b); });
    store.prepare(Sheet(0, 0, 0).pupilKey); // as at sign-in
    const struct {
        SheetRecord sheet;
        bool score;
        std::optional<int> fasterBy; // neither: nothing is told
    } steps[] = {
        {Sheet(2, 60, 300), false, {}}, // below the 90 kept elsewhere
        {Sheet(3, 95, 280), true, {}},
        {Sheet(4, 70, 200), false, {}},
        {Sheet(5, 100, 250), true, {}},
        {Sheet(6, 100, 238), false, 12},
        {Sheet(7, 100, 240), false, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sheet.uid.toStdString());
        told.clear();
        store.record(step.sheet);
        ASSERT_TRUE(store.waitForIdle(30000));
        RunUntil([] { return false; }, 50);
        if (!step.score && !step.fasterBy) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].first, step.sheet.uid);
        EXPECT_EQ(told[0].second.score, step.score);
        EXPECT_EQ(told[0].second.fasterBy, step.fasterBy);
    }
}

TEST_P(PupilSheets, AHistoryKeptFollowsWhatIsKeptElsewhereAndHereEachSheetOnce)
{
    keptElsewhere({Sheet(1, 50, 200), Sheet(2, 60, 200)});
    RecordsStore store(place());
    const QString pupil = Sheet(0, 0, 0).pupilKey;
    EXPECT_EQ(ReadHistory(store, pupil).sheets.size(), 2u);
    EXPECT_EQ(ReadHistory(store, pupil).sheets.size(), 2u) << "read again, as kept";

    keptElsewhere({Sheet(3, 70, 200)});
    std::vector<SheetRecord> read = ReadHistory(store, pupil).sheets;
    ASSERT_EQ(read.size(), 3u) << "the sheet kept elsewhere meanwhile is read";
    EXPECT_EQ(read.back().uid, Sheet(3, 0, 0).uid);

    for (int n = 4; n <= 6; ++n) {
        store.record(Sheet(n, 80, 200));
        // Read as the window would, while the sheet is on its way.
        read = ReadHistory(store, pupil).sheets;
    }
    ASSERT_TRUE(store.waitForIdle(30000));
    if (schema_) {
        ASSERT_TRUE(RunUntil([&store] { return store.waitingForServer() == 0; }));
    }
    for (int pass = 0; pass < 2; ++pass) {
        read = ReadHistory(store, pupil).sheets;
        QSet<QString> uids;
        for (const SheetRecord& s : read)
            uids.insert(s.uid);
        EXPECT_EQ(read.size(), 6u) << "pass " << pass;
        EXPECT_EQ(uids.size(), 6) << "each sheet once, pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PupilSheets, ::testing::Values(Backend::File, Backend::Server),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return std::string(info.param == Backend::File ? "File" : "Server");
                         });

// With a server that cannot be reached, the pupil's earlier sheets cannot
// all be read: a better sheet among them may be there, so no best is told.
TEST(PupilBests, NoneIsToldWhileTheServerCannotBeReached)
{
    QTemporaryDir folder;
    RecordsStore store({folder.path(), QStringLiteral("host=%1 dbname=sansu").arg(folder.filePath(QStringLiteral("none")))});
    int told = 0;
    QObject::connect(&store, &RecordsStore::personalBest, [&told] { ++told; });
    int kept = 0;
    QObject::connect(&store, &RecordsStore::sheetKept, [&kept] { ++kept; });
    for (const SheetRecord& s : {Sheet(1, 50, 300), Sheet(2, 90, 200)}) {
        store.record(s);
        ASSERT_TRUE(store.waitForIdle(30000));
    }
    RunUntil([] { return false; }, 50);
    EXPECT_EQ(kept, 2) << "kept on the machine";
    EXPECT_EQ(told, 0);
}

// A sheet kept here may be read before the thread that keeps the history
// hears of it: it is in the history once.
TEST(HistoryCache, ASheetReadBeforeItIsAddedIsThereOnce)
{
    PupilHistory read;
    read.sheets = {Sheet(1, 50, 200), Sheet(2, 60, 200)};
    HistoryCache cache;
    cache.keep(read.sheets[0].pupilKey, read);
    cache.add(read.sheets[1]);
    const std::optional<PupilHistory> kept = cache.get(read.sheets[0].pupilKey, {2, read.sheets[1].gradedAt});
    ASSERT_TRUE(kept) << "the records still hold just these two";
    EXPECT_EQ(kept->sheets.size(), 2u);
}

} // namespace
} // namespace sansu::test
