// The store as the program uses it: sheets handed in on the user interface
// thread, kept on the machine or on a school's server through the outbox.
#include "run_until.h"
#include "test_databases.h"

#include "records/outbox.h"
#include "records/records_file.h"
#include "records/records_store.h"
#include "support/frozen_folder.h"
#include "support/read_only_folder.h"
#include "support/unwritable_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>
#include <tuple>

namespace sansu::test {
namespace {

// What a store says while a test runs.
struct Heard {
    // The connections hold a pointer to this object, so it must not be copied or moved. Make it
    // before the first record(), or early signals go unheard.
    explicit Heard(RecordsStore& store)
    {
        QObject::connect(&store, &RecordsStore::sheetKept, [this](const SheetRecord& s) { kept.push_back(s); });
        QObject::connect(&store, &RecordsStore::notice, [this](RecordsNotice n) { notices.push_back(n); });
    }
    std::vector<SheetRecord> kept;
    std::vector<RecordsNotice> notices;
};

// Turns the store's asynchronous read into a plain call by running the event loop until the
// callback has answered.
PupilHistory ReadHistory(RecordsStore& store, const QString& pupilKey)
{
    QObject context;
    // Empty until the callback runs, which tells an answer still to come from the history of a
    // pupil without sheets.
    std::optional<PupilHistory> read;
    store.readHistory(pupilKey, &context, [&read](PupilHistory h) { read = std::move(h); });
    EXPECT_TRUE(RunUntil([&read] { return read.has_value(); }));
    // If no answer came, the failure is already noted and an empty history lets the test go on to
    // its own checks.
    return read.value_or(PupilHistory{});
}

TEST(RecordsStore, KeepsTheSheetsHandedInAndReadsAPupilsBack)
{
    QTemporaryDir folder;
    RecordsStore store({folder.path(), {}});
    Heard heard(store);
    const SheetRecord a = MakeSheet(1, QStringLiteral("たろう"));
    const SheetRecord b = MakeSheet(2, QStringLiteral("はなこ"));
    const SheetRecord c = MakeSheet(3, QStringLiteral("たろう"));
    for (const SheetRecord& s : {a, b, c})
        store.record(s);
    ASSERT_TRUE(store.waitForIdle(30000));
    // The signals for all three have been delivered by the time waitForIdle() returns, in the
    // order the sheets were handed in.
    EXPECT_EQ(heard.kept, (std::vector<SheetRecord>{a, b, c}));
    EXPECT_TRUE(heard.notices.empty());
    // What a window needs of them, in the order graded.
    const PupilHistory taro = ReadHistory(store, a.pupilKey);
    ASSERT_EQ(taro.sheets.size(), 2u);
    EXPECT_FALSE(taro.partial());
    for (std::size_t i = 0; i < 2; ++i) {
        const SheetRecord& read = taro.sheets[i];
        const SheetRecord& kept = i == 0 ? a : c;
        // The pupil's name, the title and the version are left out of the comparison: a history is
        // held only to the nine fields named here.
        EXPECT_EQ(std::tie(read.uid, read.pupilKey, read.form, read.level, read.operation, read.score, read.most,
                           read.seconds, read.gradedAt),
                  std::tie(kept.uid, kept.pupilKey, kept.form, kept.level, kept.operation, kept.score, kept.most,
                           kept.seconds, kept.gradedAt));
    }
}

TEST(RecordsStore, ASheetHandedInAsTheProgramEndsIsKept)
{
    QTemporaryDir folder;
    {
        RecordsStore store({folder.path(), {}});
        store.record(MakeSheet(1)); // no event loop runs before the end
    }
    // The file is opened only after the store's destructor has returned, so a sheet found here was
    // written before the store let go.
    const FileOpening file = OpenRecordsFile(folder.path());
    ASSERT_TRUE(file.opening.db);
    EXPECT_EQ(file.opening.db->sheetsOf(MakeSheet(1).pupilKey), std::vector<SheetRecord>{MakeSheet(1)});
}

TEST(RecordsStore, AFolderThatCannotBeWrittenGivesOneNotice)
{
    QTemporaryDir home;
    const ReadOnlyFolder folder(home.filePath(QStringLiteral("sansu6")));
    RecordsStore store({folder.path(), {}});
    Heard heard(store);
    store.record(MakeSheet(1));
    store.record(MakeSheet(2));
    ASSERT_TRUE(store.waitForIdle(30000));
    // The notice may need another turn of the event loop after the store is idle. The result is
    // not checked here because the exact comparison below fails if no notice came.
    RunUntil([&heard] { return !heard.notices.empty(); }, 5000);
    EXPECT_TRUE(heard.kept.empty()) << folder.how().toStdString();
    EXPECT_EQ(heard.notices, std::vector<RecordsNotice>{RecordsNotice::CannotKeep});
}

// What the store's threads say in the log while it lives.
class Log {
public:
    // Qt has one message handler for the whole process, and it may be called from any thread. That
    // is why hear() is static and the lines sit behind a mutex.
    Log() { previous_ = qInstallMessageHandler(&Log::hear); }
    ~Log() { qInstallMessageHandler(previous_); }
    static QStringList with(const QString& words)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return said_.filter(words);
    }

private:
    static void hear(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The list is shared by every Log in the process and is not emptied between tests, so a
        // test that counts lines needs words its own case alone brings about.
        said_ << message;
    }
    QtMessageHandler previous_ = nullptr;
    static inline std::mutex mutex_;
    static inline QStringList said_;
};

TEST(RecordsStore, ADiskThatTakesNoMoreIsSaidOnceNotAtEverySheet)
{
    QTemporaryDir folder;
    RecordsStore store({folder.path(), {}});
    Heard heard(store);
    // The first sheet is kept while the disk still takes writes, so the failure that follows is
    // one of writing to an open file, not of opening it.
    store.record(MakeSheet(1));
    ASSERT_TRUE(store.waitForIdle(30000));
    ASSERT_EQ(heard.kept.size(), 1u) << "the file is open and takes sheets";
    const Log log;
    {
        // The limit holds only inside this block, and waitForIdle() stays inside it so that every
        // write is tried while it is in force.
        const UnwritableFolder full(UnwritableFolder::Kind::FileSizeLimit);
        ASSERT_TRUE(full.unavailable().isEmpty()) << full.unavailable().toStdString();
        // Each name takes 2000 characters of three bytes in UTF-8, 6000 bytes. The 29 names come
        // to 174,000 bytes, enough to run into the limit.
        for (int n = 2; n <= 30; ++n)
            store.record(MakeSheet(n, QString(2000, QChar(u'あ'))));
        ASSERT_TRUE(store.waitForIdle(30000));
    }
    // Thirty sheets were handed in, so fewer than 29 kept means at least two failed. With a single
    // failure, one notice would not show that repeats are held back.
    ASSERT_LT(heard.kept.size(), 29u) << "the disk took every sheet: the test shows nothing";
    EXPECT_EQ(Log::with(QStringLiteral("could not be written")).size(), 1);
    EXPECT_EQ(heard.notices, std::vector<RecordsNotice>{RecordsNotice::CannotKeep});
}

TEST(RecordsStore, AFileThatCannotBeOpenedLeavesNoConnectionInUse)
{
    QTemporaryDir home;
    const ReadOnlyFolder folder(home.filePath(QStringLiteral("sansu6")));
    const Log log;
    {
        RecordsStore store({folder.path(), {}});
        store.record(MakeSheet(1));
        // The store has to have tried the file before it ends, and its end, where its connections
        // are given up, must come before the log is searched.
        ASSERT_TRUE(store.waitForIdle(30000));
    }
    // Shows that the opening did fail; otherwise the missing warning below would prove nothing.
    EXPECT_FALSE(Log::with(QStringLiteral("cannot be kept")).isEmpty()) << folder.how().toStdString();
    EXPECT_TRUE(Log::with(QStringLiteral("still in use")).isEmpty())
        << Log::with(QStringLiteral("still in use")).join(QLatin1Char('\n')).toStdString();
}

// A file opened to be read (a teacher's export, or a folder that cannot be
// written), whatever becomes of the opening, leaves no connection in use.
TEST(RecordsStore, AFileOpenedToBeReadLeavesNoConnectionInUseWhateverBecomesOfIt)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("sansu6"));
    // The opening is a temporary and is gone at the end of this statement, so the file is closed
    // before the cases begin.
    ASSERT_TRUE(OpenRecordsFile(folder).opening.db) << "the folder and its file are made";
    const QString path = RecordsFilePath(folder);
    // Its own connection closes when the lambda returns, so none is left open for the case to trip
    // over.
    const auto newer = [&] {
        const auto db = OpenRecordsFile(folder).opening.db;
        return db && QSqlQuery(db->connection()).exec(QStringLiteral("UPDATE records_schema SET version = 99"));
    };
    // Opening for writing alone empties the file first, so all that is left is 8192 bytes with no
    // SQLite header.
    const auto damaged = [&] {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray(8192, '#')) == 8192;
    };
    // The cases share one file and run in this order, each on what the last one left. Raising the
    // version needs a file that still opens, so it comes before the damage, and removing the file
    // comes last.
    const struct {
        const char* what;
        std::function<bool()> make;
        bool frozen; // the folder cannot be written
        RecordsDatabase::Status status;
    } cases[] = {
        {"a sound file", [] { return true; }, false, RecordsDatabase::Status::ReadOnly},
        {"a file with a log beside it, in a folder that cannot be written",
         [&] { return QFile(path + QStringLiteral("-wal")).open(QIODevice::WriteOnly); }, true,
         RecordsDatabase::Status::ReadOnly},
        {"a file made by a newer program", newer, false, RecordsDatabase::Status::Newer},
        {"a damaged file", damaged, false, RecordsDatabase::Status::Corrupt},
        {"no file", [&] { return QFile::remove(path); }, false, RecordsDatabase::Status::Unavailable},
    };
    const Log log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        // An earlier opening may have left SQLite's shared memory file. It goes before the folder
        // is frozen, so the case with a log beside the file also has to manage where that file is
        // missing.
        QFile::remove(path + QStringLiteral("-shm"));
        // Declared outside the condition so that the folder stays frozen through the opening
        // below. It is released at the end of the turn, before the next case changes the file.
        std::unique_ptr<FrozenFolder> frozen;
        if (c.frozen)
            frozen = std::make_unique<FrozenFolder>(folder);
        // The result is a temporary, so whatever connection it holds is closed at the end of this
        // statement, with the folder still frozen.
        EXPECT_EQ(RecordsDatabase::openFileToRead(path).status, c.status);
    }
    EXPECT_TRUE(Log::with(QStringLiteral("still in use")).isEmpty())
        << Log::with(QStringLiteral("still in use")).join(QLatin1Char('\n')).toStdString();
}

// With a server the records file has two connections, the writer's and
// the sender's. The one closed last takes the file's log into the file and
// removes it, which neither does when both close at once: nothing is left
// beside the file when the store ends.
TEST(RecordsStore, WithAServerNothingIsLeftBesideTheFileWhenTheStoreEnds)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("sansu6"));
    // libpq takes a host that begins with a slash as the folder of a Unix socket. This one does
    // not exist, so connecting fails without any network.
    const QString nowhere = QStringLiteral("host=%1 dbname=sansu").arg(home.filePath(QStringLiteral("none")));
    // Whether two connections close at the same moment is a matter of timing, so one run could
    // pass by luck.
    for (int run = 1; run <= 40; ++run) {
        SCOPED_TRACE(run);
        {
            RecordsStore store({folder, nowhere});
            store.record(MakeSheet(run));
            ASSERT_TRUE(store.waitForIdle(30000));
            // The folder is kept from run to run and nothing reaches a server, so run 5 must find
            // five sheets. Sheets made without a name share one pupil, whatever their number.
            ASSERT_EQ(ReadHistory(store, MakeSheet(0).pupilKey).sheets.size(), static_cast<std::size_t>(run));
        }
        // Looked at only after the store is gone: a -wal or -shm file left beside the records
        // would make the list longer.
        ASSERT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("records.sqlite")});
    }
}

TEST(RecordsStore, ADamagedFileIsToldOnceAndTheSheetsGoToANewOne)
{
    QTemporaryDir folder;
    QFile garbage(RecordsFilePath(folder.path()));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, '#'));
    // Closing writes out the buffered bytes, so the store finds the damaged file and not an empty
    // one.
    garbage.close();
    RecordsStore store({folder.path(), {}});
    Heard heard(store);
    store.record(MakeSheet(1));
    store.record(MakeSheet(2));
    ASSERT_TRUE(store.waitForIdle(30000));
    // Both sheets count as kept, the first too, though it was handed in while the damaged file was
    // still in place.
    EXPECT_EQ(heard.kept.size(), 2u);
    EXPECT_EQ(heard.notices, std::vector<RecordsNotice>{RecordsNotice::MovedAside});
}

// A server of the tests' own, stopped and started by them.
class Outbox : public ::testing::Test {
protected:
    // One server serves all the tests of this suite, so each must leave it running and empty for
    // the next.
    static void SetUpTestSuite() { server_ = new OwnServer; }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        if (server_->running())
            return;
        // Where this variable is 1, a missing server is a failure, so such a run cannot pass by
        // skipping these tests.
        if (qgetenv("SANSU_REQUIRE_POSTGRES") == "1")
            FAIL() << "tools/start_postgres.sh could not make a server";
        GTEST_SKIP() << "no PostgreSQL server could be made (install postgresql-15)";
    }
    void TearDown() override
    {
        // TearDown also runs after SetUp has skipped or failed, when there may be no server to
        // clean.
        if (!server_->running())
            return;
        // The server is started before the rows are deleted, since a test may have stopped it. The
        // rows must go because arrived() is compared with a complete list.
        server_->start();
        if (auto db = serverDb())
            QSqlQuery(db->connection()).exec(QStringLiteral("DELETE FROM sheets"));
    }

    static std::unique_ptr<RecordsDatabase> serverDb()
    {
        RecordsDatabase::Opening o = RecordsDatabase::openServer(Options(server_->connectionString()));
        // Reports a failure but may return null, which TearDown checks for before it uses the
        // pointer.
        EXPECT_EQ(o.status, RecordsDatabase::Status::Open) << o.error.toStdString();
        return std::move(o.db);
    }
    // The uids on the server, in the order they arrived (each came in a
    // transaction of its own, so in the order of the transaction ids).
    static QStringList arrived()
    {
        QStringList uids;
        const auto db = serverDb();
        QSqlQuery q(db->connection());
        // PostgreSQL keeps the id of the inserting transaction in xmin. That type has no ordering
        // of its own, hence the casts through text to a number, which sorts 9 before 10.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT uid FROM sheets ORDER BY xmin::text::bigint")));
        while (q.next())
            uids << q.value(0).toString();
        return uids;
    }
    // The folder is new for each test while the server is shared, so every outbox starts empty.
    RecordsStore::Place place() const { return {folder_.path(), server_->connectionString()}; }

    static OwnServer* server_;
    QTemporaryDir folder_;
};
OwnServer* Outbox::server_ = nullptr;

QStringList Uids(std::initializer_list<int> numbers)
{
    QStringList uids;
    for (int n : numbers)
        uids << MakeSheet(n).uid;
    return uids;
}

TEST_F(Outbox, EverySheetArrivesOnceAndInOrderWhenTheServerIsBack)
{
    RecordsStore store(place());
    Heard heard(store);
    store.record(MakeSheet(1));
    store.record(MakeSheet(2));
    // With the server up, idle includes the sending, so the sheets can be looked for on the server
    // at once.
    ASSERT_TRUE(store.waitForIdle(30000));
    EXPECT_EQ(arrived(), Uids({1, 2}));

    // The server goes away in the middle of the session.
    ASSERT_TRUE(server_->stop());
    for (int n : {3, 4, 5})
        store.record(MakeSheet(n));
    // With the server away, the store still becomes idle while sheets wait; otherwise this would
    // run into its time limit.
    ASSERT_TRUE(store.waitForIdle(30000));
    EXPECT_EQ(heard.kept.size(), 5u) << "kept on the machine while the server is away";
    EXPECT_EQ(store.waitingForServer(), 3);
    EXPECT_TRUE(heard.notices.empty()) << "the pupil is not interrupted";
    const PupilHistory meanwhile = ReadHistory(store, MakeSheet(0).pupilKey);
    EXPECT_TRUE(meanwhile.partial());
    // Sheets 1 and 2 are on the server alone by now, so only the three in the outbox can be read,
    // and the history says it is partial.
    EXPECT_EQ(meanwhile.sheets.size(), 3u);

    ASSERT_TRUE(server_->start());
    // Asks for a new try now, so the test does not depend on how long the store would wait by
    // itself.
    store.retryServer();
    ASSERT_TRUE(RunUntil([&store] { return store.waitingForServer() == 0; }));
    EXPECT_EQ(arrived(), Uids({1, 2, 3, 4, 5}));
    // The sheets that were sent and those that had waited come back together, none missing and
    // none twice.
    EXPECT_EQ(ReadHistory(store, MakeSheet(0).pupilKey).sheets.size(), 5u);
}

TEST_F(Outbox, SheetsLeftWaitingAreSentByTheNextRun)
{
    ASSERT_TRUE(server_->stop());
    {
        RecordsStore run(place());
        run.record(MakeSheet(1));
        run.record(MakeSheet(2));
        ASSERT_TRUE(run.waitForIdle(30000));
        // The first run ends with both sheets still in the outbox, which is all the next run has
        // to go on.
        EXPECT_EQ(run.waitingForServer(), 2);
    }
    ASSERT_TRUE(server_->start());
    // Nothing is recorded or retried here: starting the store must be enough to send what waits in
    // the folder.
    RecordsStore next(place());
    // The server itself is asked until both sheets are there, so the test rests on their arrival
    // and not on the store's own count.
    ASSERT_TRUE(RunUntil([this] { return arrived().size() == 2; }));
    EXPECT_EQ(arrived(), Uids({1, 2}));
}

TEST_F(Outbox, ASheetTheServerHasAlreadyIsNotKeptTwice)
{
    // The program stopped after the server took the sheet and before the
    // outbox let it go.
    FileOpening machine = OpenRecordsFile(folder_.path());
    ASSERT_TRUE(machine.opening.db);
    const auto server = serverDb();
    ASSERT_TRUE(server->insert(MakeSheet(1)));
    // Sheet 1 is now in both places and sheet 2 only in the outbox, so one sending meets a repeat
    // and a new sheet.
    ASSERT_TRUE(machine.opening.db->insert({MakeSheet(1), MakeSheet(2)}, RecordsDatabase::Table::Outbox));
    // Called directly, without a store, so no thread or timer decides when the sending happens.
    const SendResult sent = SendOutbox(*machine.opening.db, *server);
    EXPECT_TRUE(sent.allSent);
    // The repeated sheet must leave the outbox as well; if it stayed, it would be sent again each
    // time.
    EXPECT_EQ(machine.opening.db->count(RecordsDatabase::Table::Outbox), 0);
    EXPECT_EQ(arrived(), Uids({1, 2}));
}

} // namespace
} // namespace sansu::test
