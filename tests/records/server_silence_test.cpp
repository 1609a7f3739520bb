// A school server that stops answering: a PostgreSQL server of the test's
// own frozen (SIGSTOP) after the store connected, and a listener that
// accepts and never says a word. Whatever the server does, every sheet is
// in the machine's outbox at once, a read answers with the machine's
// sheets, the store ends within its bound, and every sheet arrives once
// when a server answers again.
#include "run_until.h"
#include "test_databases.h"

#include "records/records_file.h"
#include "records/records_store.h"
#include "support/silent_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

constexpr int kOutboxMs = 500; // a sheet is on the machine's disk within this of Grade
constexpr int kEndMs = 2000;   // the store ends within this, whatever the server does

// Hands a sheet to the store and says how long it took to be in the
// outbox, as another connection to the records file reads it (-1: not
// within 10 s).
qint64 MsUntilInOutbox(RecordsStore& store, const QString& folder, const SheetRecord& sheet)
{
    QElapsedTimer since;
    since.start();
    store.record(sheet);
    std::unique_ptr<RecordsDatabase> file;
    const bool there = RunUntil(
        [&] {
            if (!file)
                file = RecordsDatabase::openFile(RecordsFilePath(folder)).db;
            const auto waiting = file ? file->sheetsOf(sheet.pupilKey, RecordsDatabase::Table::Outbox) : std::nullopt;
            return waiting && std::any_of(waiting->begin(), waiting->end(),
                                          [&sheet](const SheetRecord& s) { return s.uid == sheet.uid; });
        },
        10000);
    return there ? since.elapsed() : -1;
}

// The sheets in the machine's outbox, as another connection reads them.
qint64 Waiting(const QString& folder)
{
    const auto file = RecordsDatabase::openFile(RecordsFilePath(folder)).db;
    return file ? file->count(RecordsDatabase::Table::Outbox) : -1;
}

// How long the store takes to end.
qint64 MsToEnd(std::unique_ptr<RecordsStore>& store)
{
    QElapsedTimer since;
    since.start();
    store.reset();
    return since.elapsed();
}

QStringList Uids(int from, int to)
{
    QStringList uids;
    for (int n = from; n <= to; ++n)
        uids << MakeSheet(n).uid;
    return uids;
}

// Retries soon, so that the tests need not wait out the program's pace.
RecordsStore::Timing Quick()
{
    RecordsStore::Timing t;
    t.firstRetryMs = 50;
    t.mostRetryMs = 500;
    return t;
}

class ServerSilence : public ::testing::Test {
protected:
    void SetUp() override
    {
        SANSU_NEED_TEST_SERVER(server);
        own_ = std::make_unique<OwnServer>();
        if (!own_->running())
            FAIL() << "tools/start_postgres.sh could not make a server";
    }
    void TearDown() override
    {
        if (own_)
            own_->thaw();
    }

    RecordsStore::Place place(const QString& server) const { return {folder_.path(), server}; }

    std::unique_ptr<OwnServer> own_;
    QTemporaryDir folder_;
};

TEST_F(ServerSilence, AServerFrozenAfterConnectingHoldsNeitherTheSheetsNorTheEnd)
{
    const QString server = own_->connectionString();
    auto store = std::make_unique<RecordsStore>(place(server), Quick());
    store->record(MakeSheet(1));
    ASSERT_TRUE(RunUntil([&] { return UidsOnServer(server) == Uids(1, 1); }, 30000)) << "connected and sent";

    ASSERT_TRUE(own_->freeze());
    for (int n = 2; n <= 4; ++n) {
        const qint64 ms = MsUntilInOutbox(*store, folder_.path(), MakeSheet(n));
        EXPECT_TRUE(ms >= 0 && ms <= kOutboxMs) << "sheet " << n << " reached the outbox after " << ms << " ms";
    }
    // A read answers with what the machine has, once the server has had its time.
    std::optional<PupilHistory> read;
    QObject context;
    store->readHistory(MakeSheet(0).pupilKey, &context, [&read](PupilHistory h) { read = std::move(h); });
    ASSERT_TRUE(RunUntil([&read] { return read.has_value(); }, 30000)) << "the read waits for the frozen server";
    EXPECT_TRUE(read->partial());
    EXPECT_EQ(read->sheets.size(), 3u);

    // Answering again, the server gets what waited, each sheet once.
    ASSERT_TRUE(own_->thaw());
    ASSERT_TRUE(RunUntil([&] { return Waiting(folder_.path()) == 0; }, 30000));
    EXPECT_EQ(UidsOnServer(server), Uids(1, 4));

    // Frozen while the store sends, at the end of the program.
    ASSERT_TRUE(own_->freeze());
    const qint64 ms = MsUntilInOutbox(*store, folder_.path(), MakeSheet(5));
    EXPECT_TRUE(ms >= 0 && ms <= kOutboxMs) << "sheet 5 reached the outbox after " << ms << " ms";
    RunUntil([] { return false; }, 200); // the sender is in its wait for the server
    EXPECT_LE(MsToEnd(store), kEndMs);

    ASSERT_TRUE(own_->thaw());
    RecordsStore next(place(server), Quick());
    ASSERT_TRUE(RunUntil([&] { return Waiting(folder_.path()) == 0 && UidsOnServer(server).size() == 5; }, 30000));
    EXPECT_EQ(UidsOnServer(server), Uids(1, 5));
}

TEST_F(ServerSilence, AListenerThatNeverAnswersHoldsNeitherTheSheetsNorTheReadNorTheEnd)
{
    SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    // connect_timeout=0, to libpq waiting for ever, is the program's own bound.
    const QString server = QStringLiteral("host=127.0.0.1 port=%1 dbname=sansu connect_timeout=0").arg(silent.port());
    auto store = std::make_unique<RecordsStore>(place(server), Quick());
    for (int n = 1; n <= 3; ++n) {
        const qint64 ms = MsUntilInOutbox(*store, folder_.path(), MakeSheet(n));
        EXPECT_TRUE(ms >= 0 && ms <= kOutboxMs) << "sheet " << n << " reached the outbox after " << ms << " ms";
    }
    ASSERT_TRUE(RunUntil([&silent] { return silent.connections() > 0; }, 10000)) << "the store never tried";

    std::optional<PupilHistory> read;
    QObject context;
    store->readHistory(MakeSheet(0).pupilKey, &context, [&read](PupilHistory h) { read = std::move(h); });
    ASSERT_TRUE(RunUntil([&read] { return read.has_value(); }, 30000)) << "the read waits for the listener";
    EXPECT_TRUE(read->partial());
    EXPECT_EQ(read->sheets.size(), 3u);

    RunUntil([] { return false; }, 200); // the sender is in its wait for the listener
    EXPECT_LE(MsToEnd(store), kEndMs);

    // The school's server answers in its place: the sheets arrive, each once.
    const QString real = own_->connectionString();
    RecordsStore next(place(real), Quick());
    ASSERT_TRUE(RunUntil([&] { return Waiting(folder_.path()) == 0 && UidsOnServer(real).size() == 3; }, 30000));
    EXPECT_EQ(UidsOnServer(real), Uids(1, 3));
}

} // namespace
} // namespace sansu::test
