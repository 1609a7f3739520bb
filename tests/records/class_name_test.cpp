// A class's name is data, never SQL: names with quotes, semicolons and SQL
// are kept as written on the machine and on a school's server (where the
// classroom's login is placed in that very class), and read back in it. A
// name longer than the most a class name may have is refused, said with its
// count: the sheets wait on the machine and go to the server under the
// class set once it is mended.
#include "run_until.h"
#include "school_server.h"

#include "records/class_name.h"
#include "records/class_summary.h"
#include "records/records_file.h"
#include "records/records_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/scoped_environment.h"

namespace sansu::test {
namespace {

const QString kAwkwardClasses[] = {
    QStringLiteral("6年1組'; DROP TABLE sheets; --"),
    QStringLiteral("\"ひまわり\" 組; DELETE FROM sheets"),
    QStringLiteral("x') OR ('1'='1"),
    QStringLiteral("C:\\組\\"),
    QString(kMostClassCharacters, u'組'),
};

TEST(ClassNames, AwkwardNamesAreKeptAsWrittenOnTheMachineAndOnTheServer)
{
    SANSU_NEED_TEST_SERVER(server);
    SchoolServer school(*server);
    ASSERT_TRUE(school.ready());
    int n = 0;
    for (const QString& typed : kAwkwardClasses) {
        SCOPED_TRACE(typed.left(30).toStdString());
        const ClassSetting inClass = CheckedClass(typed, QStringLiteral("the test"));
        ASSERT_TRUE(inClass.refusal.isEmpty()) << inClass.refusal.toStdString();
        for (const bool withServer : {false, true}) {
            QTemporaryDir folder;
            const QString login = withServer ? school.classroomLogin(inClass.name) : QString();
            const SheetRecord sheet = MakeSheet(++n);
            {
                RecordsStore store({folder.path(), login, inClass.name});
                store.record(sheet);
                ASSERT_TRUE(RunUntil([&store] { return store.waitForIdle(0) && store.waitingForServer() == 0; }, 20000));
                // Read back in its class, as the pupil signs in.
                QObject context;
                std::optional<PupilHistory> read;
                store.readHistory(sheet.pupilKey, &context, [&read](PupilHistory h) { read = std::move(h); });
                ASSERT_TRUE(RunUntil([&read] { return read.has_value(); }, 20000));
                ASSERT_EQ(read->sheets.size(), 1u);
                EXPECT_EQ(read->sheets[0].uid, sheet.uid);
            }
            RecordsDatabase::Opening db = withServer ? RecordsDatabase::openServer(Options(school.schema().connectionString()))
                                                     : OpenRecordsFile(folder.path()).opening;
            ASSERT_TRUE(db.db) << db.error.toStdString();
            const auto kept = db.db->sheetsOf(sheet.pupilKey, RecordsDatabase::Table::Sheets, inClass.name);
            ASSERT_TRUE(kept) << "the table is there";
            ASSERT_EQ(kept->size(), 1u);
            EXPECT_EQ(kept->front().className, inClass.name);
            ClassRecords records(*db.db);
            EXPECT_TRUE(records.classes()->contains(inClass.name));
        }
    }
}

TEST(ClassNames, ANameTooLongIsSaidWithItsCountAndItsSheetsWaitUntilItIsMended)
{
    QTemporaryDir etc;
    const ScopedEnvironment dirs("XDG_CONFIG_DIRS", etc.path().toLocal8Bit());
    QFile file(etc.filePath(QStringLiteral("sansu6.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[records]\nclass=\"" + QByteArray(1000, 'x') + "\"\n");
    file.close();
    const ClassSetting setting = RecordsClassSetting();
    EXPECT_TRUE(setting.refusal.contains(QLatin1String("1000 characters, more than the 40"))) << setting.refusal.toStdString();
    EXPECT_TRUE(setting.refusal.contains(QLatin1String("[records] class="))) << setting.refusal.toStdString();
    EXPECT_FALSE(setting.refusal.contains(QLatin1String("xxxxxxxxxx"))) << "the name itself is not said";
    // Full-width and half-width digits are one class, as pupils' names are.
    EXPECT_EQ(CheckedClass(QStringLiteral(" ６年１組 "), {}).name, QStringLiteral("6年1組"));

    SANSU_NEED_TEST_SERVER(server);
    SchoolServer school(*server);
    ASSERT_TRUE(school.ready());
    const QString login = school.classroomLogin(QStringLiteral("6年1組"));
    QTemporaryDir folder;
    const SheetRecord sheet = MakeSheet(1);
    {
        RecordsStore store({folder.path(), login, setting.name, setting.refusal});
        store.record(sheet);
        ASSERT_TRUE(store.waitForIdle(5000));
        RunUntil([] { return false; }, 300);
        EXPECT_EQ(store.waitingForServer(), 1);
    }
    EXPECT_TRUE(UidsOnServer(school.schema().connectionString()).isEmpty());
    {
        RecordsStore mended({folder.path(), login, QStringLiteral("6年1組")});
        const QString conninfo = school.schema().connectionString();
        ASSERT_TRUE(RunUntil([&conninfo] { return !UidsOnServer(conninfo).isEmpty(); }, 20000));
    }
    RecordsDatabase::Opening db = RecordsDatabase::openServer(Options(school.schema().connectionString()));
    ASSERT_TRUE(db.db);
    const auto kept = db.db->sheetsOf(sheet.pupilKey, RecordsDatabase::Table::Sheets, QStringLiteral("6年1組"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 1u) << "the sheet went under the class set now";
}

} // namespace
} // namespace sansu::test
