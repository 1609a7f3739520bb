// The records file on the machine: its permissions, and what a damaged file
// or a folder that cannot be written gets.
#include "test_databases.h"

#include "support/read_only_folder.h"
#include "records/records_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace sansu::test {
namespace {

using Status = RecordsDatabase::Status;

TEST(RecordsFile, FolderAndFileAreTheUsersAlone)
{
    QTemporaryDir home;
    // Neither level exists yet, so OpenRecordsFile has to make both; the mode of the inner one is
    // checked.
    const QString folder = home.filePath(QStringLiteral("share/sansu6"));
    const FileOpening opened = OpenRecordsFile(folder);
    ASSERT_EQ(opened.opening.status, Status::Open) << opened.opening.error.toStdString();
    // The insert makes SQLite write to its log, so there is a -wal file to look at below. `opened`
    // has to stay alive until then, since closing the last connection removes the log.
    ASSERT_TRUE(opened.opening.db->insert(MakeSheet(1)));
    using std::filesystem::perms;
    const auto mode = [](const QString& path) {
        // The mask keeps the set-id and sticky bits as well, so the comparisons are exact: 0700
        // for the folder, 0600 for a file. A missing file has unknown permissions, which mask to
        // 07777 and fail too.
        return std::filesystem::status(QFile::encodeName(path).toStdString()).permissions() & perms::mask;
    };
    EXPECT_EQ(mode(folder), perms::owner_all);
    // SQLite gives its log files the permissions of the file.
    for (const QString& suffix : {QString(), QStringLiteral("-wal")})
        EXPECT_EQ(mode(RecordsFilePath(folder) + suffix), perms::owner_read | perms::owner_write) << suffix.toStdString();
}

// Two programs (a pupil's, and a teacher's command) opening a new records
// file at the same moment: each opens it to write and keep sheets, neither
// takes the other's moment for a file it cannot write.
TEST(RecordsFile, TwoProgramsOpeningANewFileAtOnceBothKeepSheets)
{
    // The clash this looks for needs a file that is still being created, so each round takes a
    // fresh folder, and fifty rounds give the threads many chances to meet.
    for (int round = 1; round <= 50; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("sansu6"));
        FileOpening opened[2];
        std::latch start(2);
        const auto open = [&](int n) {
            // Holds each thread until both have started. Each then writes its own element of
            // `opened`, which is read after both joins, so no lock is needed.
            start.arrive_and_wait();
            opened[n] = OpenRecordsFile(folder);
        };
        std::thread one(open, 0);
        std::thread other(open, 1);
        one.join();
        other.join();
        for (int n = 0; n < 2; ++n) {
            ASSERT_EQ(opened[n].opening.status, Status::Open) << opened[n].opening.error.toStdString();
            EXPECT_TRUE(opened[n].opening.db->insert(MakeSheet(n)));
        }
    }
}

// A records file with two sheets, then damaged by `damage`.
struct Damage {
    const char* what;
    void (*damage)(const QString& path);
    // Whether opening is expected to set the file aside under a new name, or to go on with it in
    // place.
    bool movedAside;
};

const Damage kDamages[] = {
    {"garbage in place of a database",
     [](const QString& path) {
         QFile f(path);
         f.open(QIODevice::WriteOnly | QIODevice::Truncate);
         f.write(QByteArray(8192, 'x'));
     },
     true},
    {"pages overwritten after the header",
     [](const QString& path) {
         QFile f(path);
         f.open(QIODevice::ReadWrite);
         // SQLite's header is the first 100 bytes. It stays whole, so the file still begins like a
         // database, while bytes 100 to 8291 become 0xff.
         f.seek(100);
         f.write(QByteArray(4096 * 2, '\xff'));
     },
     true},
    {"an empty file (a database without tables)",
     [](const QString& path) {
         QFile f(path);
         f.open(QIODevice::WriteOnly | QIODevice::Truncate);
     },
     false},
};

TEST(RecordsFile, ADamagedFileIsMovedAsideWithTheDateAndANewOneBegun)
{
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        QTemporaryDir folder;
        const QString path = RecordsFilePath(folder.path());
        {
            // The block ends this opening before the damage, so that its connection is not there
            // to write to the file or hold its old pages.
            const FileOpening first = OpenRecordsFile(folder.path());
            ASSERT_TRUE(first.opening.db);
            ASSERT_TRUE(first.opening.db->insert({MakeSheet(1), MakeSheet(2)}));
            // Everything in the file itself, none in its log.
            QSqlQuery(first.opening.db->connection()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        d.damage(path);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray damaged = original.readAll();
        original.close();

        // A fixed time makes the name checked below predictable: 09:31:05 becomes 09-31-05.
        const QDateTime now(QDate(2024, 5, 12), QTime(9, 31, 5));
        const FileOpening opened = OpenRecordsFile(folder.path(), now);
        ASSERT_EQ(opened.opening.status, Status::Open) << opened.opening.error.toStdString();
        EXPECT_EQ(opened.opening.db->count(), 0);
        EXPECT_TRUE(opened.opening.db->insert(MakeSheet(3)));
        if (!d.movedAside) {
            EXPECT_TRUE(opened.movedAsideTo.isEmpty());
            continue;
        }
        EXPECT_EQ(QFileInfo(opened.movedAsideTo).fileName(), QStringLiteral("records-corrupt-2024-05-12_09-31-05.sqlite"));
        QFile aside(opened.movedAsideTo);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), damaged) << "the old records are kept as they were";
    }
}

TEST(RecordsFile, AFolderThatCannotBeWrittenGivesNoRecordsAndKeepsItsFiles)
{
    QTemporaryDir home;
    const ReadOnlyFolder folder(home.filePath(QStringLiteral("sansu6")));
    const FileOpening opened = OpenRecordsFile(folder.path());
    EXPECT_EQ(opened.opening.status, Status::Unavailable) << folder.how().toStdString();
    EXPECT_FALSE(opened.opening.db);
    // A folder without write access must not be taken for a damaged file, so nothing is set aside.
    EXPECT_TRUE(opened.movedAsideTo.isEmpty());
}

} // namespace
} // namespace sansu::test
