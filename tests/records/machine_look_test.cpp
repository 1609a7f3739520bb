// The machine's look for the sign-in, in the settings files: kept in the
// user's file a line at a time, beside the teacher's password and the
// comments someone wrote there, which stay as they were; read from the
// system-wide file (a school's sign-in look) where the user's sets none.
#include "shell/look_settings.h"
#include "shell/settings_file.h"
#include "support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sansu::test {
namespace {

class MachineLookTest : public ::testing::Test {
protected:
    QTemporaryDir user_;
    QTemporaryDir system_;
    ScopedEnvironment home_{"XDG_CONFIG_HOME", user_.path().toLocal8Bit()};
    ScopedEnvironment dirs_{"XDG_CONFIG_DIRS", system_.path().toLocal8Bit()};

    static void write(const QTemporaryDir& dir, const std::string& text)
    {
        ASSERT_EQ(WriteTextFile(QDir(dir.path()).filePath(QStringLiteral("sansu6.conf")).toStdString(), text, 0600),
                  "");
    }
    static std::string read(const QTemporaryDir& dir)
    {
        return ReadTextFile(QDir(dir.path()).filePath(QStringLiteral("sansu6.conf")).toStdString()).value_or("");
    }
};

TEST_F(MachineLookTest, KeepingTheLookLeavesEveryOtherLineAsItWas)
{
    const std::string others = "# set up by the school's technician\n"
                               "[teacher]\n"
                               "password_hash=\"$argon2id$v=19$m=65536,t=3,p=1$c2FsdA$aGFzaA\"\n"
                               "\n"
                               "; the records of this home machine\n"
                               "[records]\n"
                               "server=\n";
    write(user_, others);
    const LookSettings looks[] = {
        {.colours = Colours::Inverted, .textPercent = 200, .furigana = true},
        {.colours = Colours::Clear, .textPercent = 125, .furigana = false},
    };
    for (const LookSettings& look : looks) {
        ASSERT_TRUE(KeepMachineLook(look));
        EXPECT_EQ(MachineLook(), look);
        const std::string kept = read(user_);
        EXPECT_EQ(kept.substr(0, others.size()), others) << kept;
        EXPECT_EQ(IniValue(kept, "teacher", "password_hash"), "$argon2id$v=19$m=65536,t=3,p=1$c2FsdA$aGFzaA");
        // Each setting once, in place of the one before.
        for (const char* key : {"\ncolours=", "\ntext_size=", "\nfurigana=", "\n[look]"})
            EXPECT_EQ(kept.find(key), kept.rfind(key)) << key << " twice in " << kept;
    }
}

TEST_F(MachineLookTest, TheSchoolsLookCountsWhereTheUsersFileSetsNone)
{
    write(system_, "[look]\ncolours=clear\ntext_size=150\nfurigana=true\n");
    EXPECT_EQ(MachineLook(), (LookSettings{.colours = Colours::Clear, .textPercent = 150, .furigana = true}));
    write(user_, "[look]\ncolours=inverted\n");
    EXPECT_EQ(MachineLook(), (LookSettings{.colours = Colours::Inverted, .textPercent = 150, .furigana = true}));
    // Written as the program wrote it before (QSettings, without quotes) or as now.
    write(user_, "[look]\ncolours=\"plain\"\ntext_size=\"200\"\nfurigana=false\n");
    EXPECT_EQ(MachineLook(), (LookSettings{.colours = Colours::Plain, .textPercent = 200, .furigana = false}));
}

} // namespace
} // namespace sansu::test
