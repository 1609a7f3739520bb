// The teacher's exports where no file can be written whole (a full disk, or
// a file size limit): the writing fails, says so, and leaves no file in the
// folder, not even a cut-off one. In this process, since under a file size
// limit the program could not read its records file.
#include "test_databases.h"

#include "records/csv_export.h"
#include "records/export_file.h"
#include "records/records_file.h"
#include "support/records_history.h"
#include "support/unwritable_folder.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

struct Writer {
    const char* name;
    // Writes a file of at least 64 KB to `path`: an empty text, or what went wrong.
    QString (*write)(RecordsDatabase& db, const QString& path);
};

const Writer kWriters[] = {
    {"Csv", [](RecordsDatabase& db, const QString& path) { return ExportRecords(db, path); }},
    {"WholeFile", [](RecordsDatabase&, const QString& path) { return WriteExportFile(path, QByteArray(1 << 16, 'x')); }},
};

struct FullDisk {
    Writer writer;
    UnwritableFolder::Kind kind;
};

void PrintTo(const FullDisk& c, std::ostream* os) { *os << c.writer.name; }

class ExportsWhereNoFileFits : public ::testing::TestWithParam<FullDisk> {};

TEST_P(ExportsWhereNoFileFits, FailAndLeaveNoFile)
{
    // The records are opened before the folder is made: the limit holds for every file.
    const QTemporaryDir home;
    const FileOpening records = OpenRecordsFile(home.path());
    ASSERT_TRUE(records.opening.db);
    ASSERT_TRUE(records.opening.db->insert(RealisticHistory(QStringLiteral("たろう"), 1000, QDate::currentDate())));
    {
        const QString roomy = home.filePath(QStringLiteral("fits.out"));
        ASSERT_EQ(GetParam().writer.write(*records.opening.db, roomy), QString()) << "where it fits";
        ASSERT_GE(QFileInfo(roomy).size(), 1 << 16);
    }
    UnwritableFolder folder(GetParam().kind);
    if (!folder.unavailable().isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_MOUNT") == QLatin1String("1")
            || GetParam().kind == UnwritableFolder::Kind::FileSizeLimit)
            FAIL() << "no unwritable folder: " << folder.unavailable().toStdString();
        GTEST_SKIP() << "no unwritable folder: " << folder.unavailable().toStdString();
    }
    const QStringList before = folder.entries();
    const QString error = GetParam().writer.write(*records.opening.db, folder.path() + QStringLiteral("/class.out"));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write"))) << error.toStdString();
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ExportsWhereNoFileFits,
    ::testing::Values(FullDisk{kWriters[0], UnwritableFolder::Kind::FullFileSystem},
                      FullDisk{kWriters[1], UnwritableFolder::Kind::FullFileSystem},
                      FullDisk{kWriters[0], UnwritableFolder::Kind::FileSizeLimit},
                      FullDisk{kWriters[1], UnwritableFolder::Kind::FileSizeLimit}),
    [](const auto& info) {
        return std::string(info.param.writer.name)
            + (info.param.kind == UnwritableFolder::Kind::FullFileSystem ? "OnAFullFileSystem" : "PastTheFileSizeLimit");
    });

} // namespace
} // namespace sansu::test
