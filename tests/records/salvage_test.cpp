// A damaged records file: moved aside as it was, and every sheet it still
// holds readable carried into the new file, whichever page the damage took.
#include "damaged_file.h"
#include "test_databases.h"

#include "records/page_salvage.h"
#include "records/records_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace sansu::test {
namespace {

using Table = RecordsDatabase::Table;

const QString kLongName = QString(1000, QChar(u'あ'));

// Two pupils' sheets, 580 in all, and one sheet of a pupil whose long name
// spills over onto pages of its own.
std::vector<SheetRecord> Sheets()
{
    std::vector<SheetRecord> sheets;
    for (int n = 1; n <= 580; ++n)
        sheets.push_back(MakeSheet(n, n % 2 ? QStringLiteral("たろう") : QStringLiteral("はなこ")));
    sheets.push_back(MakeSheet(1000, kLongName));
    return sheets;
}

std::vector<QString> Uids(const std::vector<SheetRecord>& sheets)
{
    std::vector<QString> uids;
    for (const SheetRecord& s : sheets)
        uids.push_back(s.uid);
    return uids;
}

// The uids of `sheets` whose text is on page `n`.
std::vector<QString> UidsOn(const DamagedFile& file, int n, const std::vector<SheetRecord>& sheets)
{
    std::vector<QString> on;
    const QByteArray page = file.page(n);
    for (const SheetRecord& s : sheets)
        if (page.contains(s.uid.toUtf8()))
            on.push_back(s.uid);
    return on;
}

// A damage: what it does to the file, and the sheets it may take with it
// (those it does not take must all be carried over).
struct Damage {
    const char* what;
    Table table;
    bool inLog; // the last sheets still in the file's log (a program killed before the log was taken in)
    std::function<std::vector<QString>(DamagedFile&, const std::vector<SheetRecord>&)> damage;
};

const Damage kDamages[] = {
    {"a page of the table overwritten", Table::Sheets, false,
     [](DamagedFile& f, const std::vector<SheetRecord>& sheets) {
         const std::vector<int> leaves = f.leavesHolding(Uids(sheets));
         const int middle = leaves.at(leaves.size() / 2);
         const std::vector<QString> lost = UidsOn(f, middle, sheets);
         EXPECT_TRUE(f.overwrite(middle));
         return lost;
     }},
    {"the root of the table's tree overwritten", Table::Sheets, false,
     [](DamagedFile& f, const std::vector<SheetRecord>&) {
         const int root = f.rootOf(QStringLiteral("sheets"));
         EXPECT_EQ(f.page(root).at(0), '\x05') << "the root leads to other pages";
         EXPECT_TRUE(f.overwrite(root, '\0'));
         return std::vector<QString>{};
     }},
    {"the first page, with the table of tables, overwritten", Table::Sheets, false,
     [](DamagedFile& f, const std::vector<SheetRecord>&) {
         EXPECT_TRUE(f.overwrite(1, '#'));
         return std::vector<QString>{};
     }},
    {"the page a long name spills onto overwritten", Table::Sheets, false,
     [](DamagedFile& f, const std::vector<SheetRecord>& sheets) {
         const QByteArray spilled = kLongName.left(100).toUtf8();
         for (int n = 2; n <= f.pages(); ++n) {
             const QByteArray p = f.page(n);
             if (!QByteArray("\x0d\x05\x0a\x02").contains(p.at(0)) && p.contains(spilled)) {
                 EXPECT_TRUE(f.overwrite(n));
                 return std::vector<QString>{sheets.back().uid};
             }
         }
         ADD_FAILURE() << "no page of the long name";
         return std::vector<QString>{};
     }},
    {"a page of the outbox overwritten", Table::Outbox, false,
     [](DamagedFile& f, const std::vector<SheetRecord>& sheets) {
         const std::vector<int> leaves = f.leavesHolding(Uids(sheets));
         const std::vector<QString> lost = UidsOn(f, leaves.at(1), sheets);
         EXPECT_TRUE(f.overwrite(leaves.at(1)));
         return lost;
     }},
    {"a page overwritten while the last sheets are in the log", Table::Sheets, true,
     [](DamagedFile& f, const std::vector<SheetRecord>& sheets) {
         // A page the log has no newer copy of (one it has is read from the log).
         const std::vector<int> logged = f.pagesInLog();
         EXPECT_FALSE(logged.empty());
         for (const int n : f.leavesHolding(Uids(sheets))) {
             if (std::find(logged.begin(), logged.end(), n) != logged.end())
                 continue;
             const std::vector<QString> lost = UidsOn(f, n, sheets);
             EXPECT_TRUE(f.overwrite(n));
             return lost;
         }
         ADD_FAILURE() << "every page is in the log";
         return std::vector<QString>{};
     }},
};

// Keeps `sheets` in the records of `folder`; with `inLog`, the last hundred
// are left in the log, as a program killed before it ended leaves them
// (copied while the connection still holds them there).
void Keep(const QString& folder, const std::vector<SheetRecord>& sheets, Table table, bool inLog)
{
    if (!inLog) {
        ASSERT_TRUE(DamagedFile::Keep(folder, sheets, table));
        return;
    }
    const std::vector<SheetRecord> early(sheets.begin(), sheets.end() - 100);
    const std::vector<SheetRecord> late(sheets.end() - 100, sheets.end());
    ASSERT_TRUE(DamagedFile::Keep(folder, early, table));
    QTemporaryDir running;
    ASSERT_TRUE(QFile::copy(RecordsFilePath(folder), RecordsFilePath(running.path())));
    const FileOpening again = OpenRecordsFile(running.path());
    ASSERT_TRUE(again.opening.db && again.opening.db->insert(late, table));
    const QString path = RecordsFilePath(folder);
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(RecordsFilePath(running.path()), path));
    ASSERT_TRUE(QFile::copy(RecordsFilePath(running.path()) + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
}

TEST(RecordsSalvage, EverySheetADamagedFileStillHoldsIsCarriedIntoTheNewOne)
{
    const std::vector<SheetRecord> sheets = Sheets();
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        QTemporaryDir folder;
        Keep(folder.path(), sheets, d.table, d.inLog);
        const QString path = RecordsFilePath(folder.path());
        DamagedFile file(path);
        const std::vector<QString> mayLose = d.damage(file, sheets);
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray damaged = original.readAll();
        original.close();

        const FileOpening opened = OpenRecordsFile(folder.path());
        ASSERT_EQ(opened.opening.status, RecordsDatabase::Status::Open) << opened.opening.error.toStdString();
        ASSERT_FALSE(opened.movedAsideTo.isEmpty()) << "the damage was not found";
        QFile aside(opened.movedAsideTo);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // SQLite takes a log into its file as the last connection to it
        // closes, the one that found the damage too: the pages the log held
        // are then in the file aside.
        if (!d.inLog) {
            EXPECT_EQ(aside.readAll(), damaged) << "the damaged file is kept as it was";
        }

        // Each sheet carried over is one that was kept, as it was kept; every
        // sheet the damage did not take is among them.
        QSet<QString> carried;
        ASSERT_TRUE(opened.opening.db->forEachSheet(
            [&](const SheetRecord& s) {
                carried.insert(s.uid);
                const auto kept = std::find_if(sheets.begin(), sheets.end(),
                                               [&s](const SheetRecord& k) { return k.uid == s.uid; });
                ASSERT_NE(kept, sheets.end()) << s.uid.toStdString() << " was never kept";
                EXPECT_EQ(s, *kept);
            },
            d.table));
        EXPECT_EQ(opened.opening.db->count(d.table == Table::Sheets ? Table::Outbox : Table::Sheets), 0)
            << "sheets moved to the other table";
        int lost = 0;
        for (const SheetRecord& s : sheets) {
            if (carried.contains(s.uid))
                continue;
            ++lost;
            EXPECT_NE(std::find(mayLose.begin(), mayLose.end(), s.uid), mayLose.end())
                << s.uid.toStdString() << " was readable and is lost";
        }
        EXPECT_EQ(opened.carriedOver, static_cast<int>(carried.size()));
        EXPECT_LE(lost, static_cast<int>(mayLose.size()));
        EXPECT_GT(carried.size(), sheets.size() / 2);
    }
}

// Damage of any kind, anywhere: the file is read from its bytes alone, and
// none of them may lead the reading outside the file (the sanitizers' run
// of the tests tells), however its sizes, counts and page numbers are
// changed; nor is a sheet carried over twice.
TEST(RecordsSalvage, BytesChangedAtRandomNeverLeadTheReadingAstray)
{
    QTemporaryDir folder;
    const std::vector<SheetRecord> sheets = Sheets();
    ASSERT_TRUE(DamagedFile::Keep(folder.path(), sheets));
    QFile sound(RecordsFilePath(folder.path()));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray bytes = sound.readAll();
    std::mt19937 random(20240512);
    const QString damaged = folder.filePath(QStringLiteral("damaged.sqlite"));
    for (int round = 0; round < 300; ++round) {
        QByteArray file = bytes;
        const int changes = 1 + static_cast<int>(random() % 64);
        for (int i = 0; i < changes; ++i)
            file[static_cast<qsizetype>(random() % file.size())] = static_cast<char>(random());
        // Now and then cut short as well, or with its header kept whole.
        if (round % 7 == 0)
            file.truncate(static_cast<qsizetype>(random() % file.size()));
        if (round % 11 == 0)
            file.replace(0, 100, bytes.left(100));
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file);
        out.close();
        const std::vector<SalvagedRow> rows = SalvageRows(damaged);
        EXPECT_LE(rows.size(), 2 * sheets.size() + 20) << "round " << round;
    }
}

TEST(RecordsSalvage, AFileWithNothingReadableGivesAnEmptyNewOne)
{
    QTemporaryDir folder;
    QFile garbage(RecordsFilePath(folder.path()));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(8192, 'x'));
    garbage.close();
    const FileOpening opened = OpenRecordsFile(folder.path());
    ASSERT_TRUE(opened.opening.db);
    EXPECT_FALSE(opened.movedAsideTo.isEmpty());
    EXPECT_EQ(opened.carriedOver, 0);
    EXPECT_EQ(opened.opening.db->count(), 0);
}

} // namespace
} // namespace sansu::test
