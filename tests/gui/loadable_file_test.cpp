// A module or font file is loaded only where no other user could have written
// it or can put another file in its place; and the install's places beside
// the program are looked at only when the program runs from its installed place.
#include "frame/loadable_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sansu {
namespace {

constexpr uid_t kNobody = 65534;

struct Planted {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    bool folderOfAnotherUser = false;
    bool fileOfAnotherUser = false;
    // The module is reached through a link in a folder of its own (0755).
    bool throughALink = false;
    bool loadable = false;
};

void PrintTo(const Planted& c, std::ostream* os) { *os << c.name; }

class LoadableFileTest : public ::testing::TestWithParam<Planted> {};

TEST_P(LoadableFileTest, OnlyAFileNoOtherUserCouldHaveWrittenOrCanReplaceIsLoaded)
{
    const Planted& c = GetParam();
    if ((c.folderOfAnotherUser || c.fileOfAnotherUser) && geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    QTemporaryDir base; // in the temporary folder: sticky, root's, writable by all
    ASSERT_TRUE(base.isValid());
    const QString folder = base.filePath(QStringLiteral("modules"));
    const QString module = folder + QStringLiteral("/libsansu_printer.so");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile file(module);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x7f" "ELF");
    }
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray moduleName = QFile::encodeName(module);
    ASSERT_EQ(chmod(moduleName.constData(), c.fileMode), 0);
    ASSERT_EQ(chmod(folderName.constData(), c.folderMode), 0);
    if (c.fileOfAnotherUser) {
        ASSERT_EQ(chown(moduleName.constData(), kNobody, kNobody), 0);
    }
    if (c.folderOfAnotherUser) {
        ASSERT_EQ(chown(folderName.constData(), kNobody, kNobody), 0);
    }
    QString asked = module;
    if (c.throughALink) {
        const QString links = base.filePath(QStringLiteral("plugins"));
        ASSERT_TRUE(QDir().mkpath(links));
        asked = links + QStringLiteral("/libsansu_printer.so");
        ASSERT_TRUE(QFile::link(module, asked));
    }

    const LoadableFile file = CheckLoadable(QFile::encodeName(asked).toStdString());
    EXPECT_EQ(file.refusal.empty(), c.loadable) << file.refusal;
    if (c.loadable) {
        EXPECT_EQ(file.path, QFile::encodeName(QFileInfo(module).canonicalFilePath()).toStdString())
            << "the module is loaded by its own name, not by a link";
    }
    chmod(folderName.constData(), 0700); // so that the folder can be removed
}

INSTANTIATE_TEST_SUITE_P(
    Places, LoadableFileTest,
    ::testing::Values(Planted{"OnlyItsOwnerCanWriteIt", 0755, 0644, false, false, false, true},
                      Planted{"ItsOwnerCanOnlyReadIt", 0500, 0400, false, false, false, true},
                      Planted{"ItsGroupCanWriteIt", 0755, 0664},
                      Planted{"AnyoneCanWriteIt", 0755, 0646},
                      Planted{"ItsGroupCanWriteItsFolder", 0775, 0644},
                      Planted{"AnyoneCanWriteItsFolder", 0777, 0644},
                      Planted{"AnyoneCanWriteItsStickyFolder", 01777, 0644, false, false, false, true},
                      Planted{"ItIsAnotherUsers", 0755, 0644, false, true},
                      Planted{"ItsStickyFolderIsAnotherUsers", 01777, 0644, true, false},
                      Planted{"ALinkToItWhereAnyoneCanWrite", 0777, 0644, false, false, true},
                      Planted{"ALinkToItWhereOnlyItsOwnerCanWrite", 0755, 0644, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadableFile, AFileThatIsNotThereOrNotAFileIsRefused)
{
    QTemporaryDir base;
    EXPECT_FALSE(CheckLoadable(QFile::encodeName(base.filePath(QStringLiteral("none.so"))).toStdString()).refusal.empty());
    EXPECT_FALSE(CheckLoadable(QFile::encodeName(base.path()).toStdString()).refusal.empty());
}

TEST(LoadableFile, OnlyThePackagesProgramFolderIsAnInstalledPlace)
{
    const struct {
        const char* folder;
        bool installed;
    } cases[] = {
        {"/usr/bin", true},
        {"/tmp/unpacked/usr/bin", true}, // a package unpacked into a folder
        {"/tmp/build", false},           // a build tree in a shared folder
        {"/home/taro/sansu/build-release", false},
        {"/usr/bin/build", false},
        {"/tmp/xusr/bin", false},
        {"/usr", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInstalledProgramFolder(c.folder), c.installed) << c.folder;
}

} // namespace
} // namespace sansu
