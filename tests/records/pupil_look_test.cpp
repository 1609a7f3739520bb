// Each pupil's look settings, kept in the machine's records file through
// the store as the program keeps them: read back as kept, each pupil's
// own, the last choice in place of the one before, names that look like
// SQL kept as typed; a file of the version before is brought up to date
// with its sheets; a file that cannot be written says it kept nothing.
#include "run_until.h"
#include "test_databases.h"

#include "records/pupil_look.h"
#include "records/pupil_name.h"
#include "records/records_file.h"
#include "records/records_schema.h"
#include "records/records_store.h"
#include "shell/look_settings.h"
#include "support/frozen_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

std::optional<PupilLook> Read(RecordsStore& store, const QString& key)
{
    QObject context;
    bool done = false;
    std::optional<PupilLook> read;
    store.readLook(key, &context, [&](std::optional<PupilLook> look) { done = true, read = std::move(look); });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return read;
}

bool Keep(RecordsStore& store, const QString& key, const PupilLook& look)
{
    QObject context;
    std::optional<bool> kept;
    store.keepLook(key, look, &context, [&](bool k) { kept = k; });
    EXPECT_TRUE(RunUntil([&] { return kept.has_value(); }));
    return kept.value_or(false);
}

const PupilLook kClear{.colours = QStringLiteral("clear"), .textPercent = 150, .furigana = true};
const PupilLook kInverted{.colours = QStringLiteral("inverted"), .textPercent = 200, .furigana = false};

TEST(PupilLooks, EachPupilsLastChoiceIsReadBackAsKept)
{
    QTemporaryDir folder;
    const QString taro = PupilKey(QStringLiteral("たろう"));
    const QString odd = PupilKey(QStringLiteral("x'); DELETE FROM pupil_looks WHERE ('1'='1"));
    {
        RecordsStore store({folder.path(), {}});
        EXPECT_EQ(Read(store, taro), std::nullopt) << "a pupil who never chose has nothing kept";
        // Each step: whose, what is kept, then what each pupil reads back.
        const struct {
            QString key;
            PupilLook look;
        } steps[] = {{taro, kClear}, {odd, kInverted}, {taro, kInverted}, {taro, kClear}};
        std::map<QString, PupilLook> expected;
        for (const auto& step : steps) {
            ASSERT_TRUE(Keep(store, step.key, step.look));
            expected[step.key] = step.look;
            for (const auto& [key, look] : expected)
                EXPECT_EQ(Read(store, key), look) << key.toStdString();
        }
    }
    // Still there for the next run, one row a pupil.
    RecordsStore again({folder.path(), {}});
    EXPECT_EQ(Read(again, taro), kClear);
    EXPECT_EQ(Read(again, odd), kInverted);
    const FileOpening file = OpenRecordsFile(folder.path());
    ASSERT_TRUE(file.opening.db);
    QSqlQuery q(file.opening.db->connection());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM pupil_looks")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

// A pupil is a class and a name: the machine set to another class reads
// the other class's pupil of the same name, who chose nothing.
TEST(PupilLooks, EachClassesPupilOfTheSameNameHasALookOfTheirOwn)
{
    QTemporaryDir folder;
    const QString taro = PupilKey(QStringLiteral("たろう"));
    {
        RecordsStore first({folder.path(), {}, QStringLiteral("6年1組")});
        ASSERT_TRUE(Keep(first, taro, kClear));
    }
    {
        RecordsStore second({folder.path(), {}, QStringLiteral("6年2組")});
        EXPECT_EQ(Read(second, taro), std::nullopt);
        ASSERT_TRUE(Keep(second, taro, kInverted));
    }
    RecordsStore first({folder.path(), {}, QStringLiteral("6年1組")});
    EXPECT_EQ(Read(first, taro), kClear);
    RecordsStore unnamed({folder.path(), {}});
    EXPECT_EQ(Read(unnamed, taro), std::nullopt);
}

TEST(PupilLooks, AFileOfTheVersionBeforeIsBroughtUpToDateWithItsSheets)
{
    QTemporaryDir folder;
    const SheetRecord sheet = MakeSheet(3, QStringLiteral("たろう"));
    {
        const QString name = QStringLiteral("before-looks");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(RecordsFilePath(folder.path()));
            ASSERT_TRUE(db.open());
            QString error;
            ASSERT_EQ(Migrate(db, &error, CurrentSchemaVersion() - 1), MigrationResult::Done) << error.toStdString();
            QSqlQuery q(db);
            EXPECT_FALSE(q.exec(QStringLiteral("SELECT count(*) FROM pupil_looks"))) << "the step is not the last one";
        }
        QSqlDatabase::removeDatabase(name);
        const FileOpening file = OpenRecordsFile(folder.path());
        ASSERT_TRUE(file.opening.db);
        ASSERT_TRUE(file.opening.db->insert(sheet));
    }
    RecordsStore store({folder.path(), {}});
    EXPECT_TRUE(Keep(store, sheet.pupilKey, kClear));
    EXPECT_EQ(Read(store, sheet.pupilKey), kClear);
    const FileOpening file = OpenRecordsFile(folder.path());
    ASSERT_TRUE(file.opening.db);
    EXPECT_EQ(file.opening.db->sheetsOf(sheet.pupilKey), std::vector<SheetRecord>{sheet});
}

TEST(PupilLooks, AFileThatCannotBeWrittenKeepsNothingAndSaysSo)
{
    QTemporaryDir folder;
    {
        const FileOpening file = OpenRecordsFile(folder.path());
        ASSERT_TRUE(file.opening.db);
    }
    const FrozenFolder frozen(folder.path());
    ASSERT_TRUE(frozen.frozen()) << frozen.how().toStdString();
    RecordsStore store({folder.path(), {}});
    EXPECT_FALSE(Keep(store, QStringLiteral("たろう"), kClear));
    EXPECT_EQ(Read(store, QStringLiteral("たろう")), std::nullopt);
}

// What the records hold is read as this program's settings; what it does
// not know (a later version's colours, a size it does not offer) leaves
// what the pupil sees as it was.
TEST(PupilLooks, WhatTheProgramDoesNotKnowLeavesTheLookAsItWas)
{
    const LookSettings shown{.colours = Colours::Clear, .textPercent = 125, .furigana = false};
    const struct {
        PupilLook kept;
        LookSettings read;
    } cases[] = {
        {{QStringLiteral("inverted"), 200, true}, {Colours::Inverted, 200, true}},
        {{QStringLiteral("plain"), 100, false}, {Colours::Plain, 100, false}},
        {{QStringLiteral("sepia"), 150, false}, {Colours::Clear, 150, false}},
        {{QStringLiteral("inverted"), 175, false}, {Colours::Inverted, 125, false}},
        {{QString(), 0, true}, {Colours::Clear, 125, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromPupilLook(c.kept, shown), c.read) << c.kept.colours.toStdString() << " " << c.kept.textPercent;
        EXPECT_EQ(FromPupilLook(ToPupilLook(c.read), {}), c.read);
    }
}

} // namespace
} // namespace sansu::test
