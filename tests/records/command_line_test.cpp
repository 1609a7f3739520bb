// The teacher's commands, run as the real program: every pupil's sheets to
// CSV (from the machine's file or from the school's server) and one pupil's
// report to PDF, without a display.
#include "damaged_file.h"
#include "test_databases.h"

#include "records/records_file.h"
#include "support/records_history.h"
#include "support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sansu::test {
namespace {

// Starts the built program as a child process and judges it from outside, by its exit code, its
// merged output and the files it leaves. The fixture gives a test its own temporary home: keep()
// fills the records file there, run() points the program at the same place, and CsvLines() and
// Tool() read back the CSV or PDF. Sheets must be stored before run(), since the program reads
// them in a process of its own.
struct Finished {
    int status = -1;
    QString output;
};

class CommandLine : public ::testing::Test {
protected:
    // Runs the program with `arguments`, its records in this test's folder
    // (or on `server`), and no display at all.
    // With `asAnotherUser`, as nobody when the tests run as root (who reads
    // a file of any permissions).
    Finished run(const QStringList& arguments, const QString& server = {},
                 const QString& program = QStringLiteral(SANSU_PROGRAM), mode_t childUmask = 022,
                 bool asAnotherUser = false, const QString& teacherServer = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home_.path());
        env.insert(QStringLiteral("SANSU_RECORDS_DATABASE"), server);
        env.insert(QStringLiteral("SANSU_TEACHER_DATABASE"), teacherServer);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        const bool nobody = asAnotherUser && geteuid() == 0;
        p.setChildProcessModifier([childUmask, nobody] {
            umask(childUmask);
            const gid_t nogroup = 65534;
            if (nobody
                && (setgroups(1, &nogroup) != 0 || setresgid(65534, 65534, 65534) != 0
                    || setresuid(65534, 65534, 65534) != 0))
                _exit(99);
        });
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
    }
    // The machine's records file, with these sheets in it.
    void keep(const std::vector<SheetRecord>& sheets)
    {
        const FileOpening file = OpenRecordsFile(QDir(home_.path()).filePath(QStringLiteral("sansu6")));
        ASSERT_TRUE(file.opening.db);
        ASSERT_TRUE(file.opening.db->insert(sheets));
    }
    QString path(const char* name) const { return home_.filePath(QLatin1String(name)); }

    static qsizetype CsvLines(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        // Counts line ends, the header's included, so the result is sheets plus one as long as no
        // cell holds a CRLF itself.
        return bytes.count("\r\n");
    }
    static QString Tool(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir home_;
};

TEST_F(CommandLine, ExportsEveryPupilsSheetsFromTheMachine)
{
    const QDate today = QDate::currentDate();
    std::vector<SheetRecord> sheets = RealisticHistory(QStringLiteral("たろう"), 40, today, 1);
    // The second name starts like a formula and holds a quote and a semicolon, so the export has
    // to quote it without breaking the row.
    for (const SheetRecord& s : RealisticHistory(QStringLiteral("=はなこ\"; --"), 25, today, 2))
        sheets.push_back(s);
    keep(sheets);
    const Finished r = run({QStringLiteral("--export-records"), path("class.csv")});
    EXPECT_EQ(r.status, 0) << r.output.toStdString();
    // One header line, then 40 + 25 sheets.
    EXPECT_EQ(CsvLines(path("class.csv")), 1 + 65);
}

TEST_F(CommandLine, ExportsTheClassFromTheSchoolServer)
{
    SANSU_NEED_TEST_SERVER(server);
    const ServerSchema schema(*server);
    {
        RecordsDatabase::Opening db = RecordsDatabase::openServer(Options(schema.connectionString()));
        ASSERT_TRUE(db.db) << db.error.toStdString();
        ASSERT_TRUE(db.db->insert(RealisticHistory(QStringLiteral("じろう"), 30, QDate::currentDate(), 3)));
    }
    // This machine's sheets still waiting for the server go with them.
    const FileOpening file = OpenRecordsFile(QDir(home_.path()).filePath(QStringLiteral("sansu6")));
    ASSERT_TRUE(file.opening.db->insert({MakeSheet(1), MakeSheet(2)}, RecordsDatabase::Table::Outbox));
    // The teacher's connection reads; the classroom's sends what waits.
    const Finished r = run({QStringLiteral("--export-records"), path("class.csv")}, schema.connectionString(),
                           QStringLiteral(SANSU_PROGRAM), 022, false, schema.connectionString());
    EXPECT_EQ(r.status, 0) << r.output.toStdString();
    EXPECT_EQ(CsvLines(path("class.csv")), 1 + 32);
    EXPECT_EQ(file.opening.db->count(RecordsDatabase::Table::Outbox), 0);
}

TEST_F(CommandLine, WritesAPupilsReportAsPdfWithoutADisplay)
{
    keep(RealisticHistory(QStringLiteral("たろう"), 120, QDate::currentDate()));
    keep(RealisticHistory(QStringLiteral("はなこ"), 10, QDate::currentDate(), 9));
    // The name is found however it is typed.
    const Finished r = run({QStringLiteral("--report"), QStringLiteral(" たろう "), QStringLiteral("-o"), path("taro.pdf")});
    ASSERT_EQ(r.status, 0) << r.output.toStdString();
    // The dash makes pdftotext write to standard output, which Tool() returns.
    const QString text = Tool(QStringLiteral("pdftotext"), {path("taro.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("たろうさんの きろく"))) << text.left(300).toStdString();
    for (const char* title : {"倍数、約数", "百ます応用問題", "てん", "タイム"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    EXPECT_FALSE(text.contains(QStringLiteral("はなこ")));
    // For people to look at, like the screenshots.
    if (const QString dir = qEnvironmentVariable("SANSU_SCREENSHOT_DIR"); !dir.isEmpty())
        QFile::copy(path("taro.pdf"), QDir(dir).filePath(QStringLiteral("records_report.pdf")));
    const QString info = Tool(QStringLiteral("pdfinfo"), {path("taro.pdf")});
    // Asks for two pages or more: a single digit from 2 to 9, or any two digits, so that 10 passes
    // although it starts with 1.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+([2-9]|\\d\\d)")))) << info.toStdString();
}

// An export never changes the records: a file it cannot read makes it fail
// with a line that says why, leaving the file as it is and writing none; a
// sheet it can read but whose values cannot be right is left out, with a line.
TEST_F(CommandLine, AnExportChangesNoRecordsAndSaysWhatItCannotRead)
{
    struct Case {
        const char* what;
        std::function<void(const QString& file)> damage;
        bool asAnotherUser;
        int status;
        const char* says;
        int rows; // rows of sheets written; -1: no file
    };
    const Case cases[] = {
        {"a damaged page",
         [](const QString& file) {
             DamagedFile f(file);
             f.overwrite(f.leavesHolding({MakeSheet(150).uid}).at(0));
         },
         false, 1, "is damaged", -1},
        {"a file this user may not read", [](const QString& file) { QFile::setPermissions(file, {}); }, true, 1,
         "cannot be read by this user", -1},
        {"a damaged row", [](const QString& file) { DamagedFile(file).rot(MakeSheet(100)); }, false, 0,
         "1 sheet is left out", 299},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        home_.swap(home);
        const QString folder = QDir(home_.path()).filePath(QStringLiteral("sansu6"));
        std::vector<SheetRecord> sheets;
        for (int n = 1; n <= 300; ++n)
            sheets.push_back(MakeSheet(n));
        ASSERT_TRUE(DamagedFile::Keep(folder, sheets));
        const QString file = RecordsFilePath(folder);
        c.damage(file);
        for (const QString& dir : {home_.path(), folder})
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        const QStringList before = QDir(folder).entryList(QDir::Files);
        // The file's bytes, whatever its permissions.
        const auto bytesOf = [&file] {
            const QFileDevice::Permissions mode = QFile::permissions(file);
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile f(file);
            const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            QFile::setPermissions(file, mode);
            return bytes;
        };
        const QByteArray bytes = bytesOf();
        ASSERT_FALSE(bytes.isEmpty());

        const Finished r = run({QStringLiteral("--export-records"), path("class.csv")}, {}, QStringLiteral(SANSU_PROGRAM),
                               022, c.asAnotherUser);
        EXPECT_EQ(r.status, c.status) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains(QLatin1String(c.says))) << r.output.toStdString();
        if (c.rows < 0) {
            EXPECT_FALSE(QFile::exists(path("class.csv")));
        } else {
            EXPECT_EQ(CsvLines(path("class.csv")), 1 + c.rows);
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), before) << "no file moved aside, none made";
        EXPECT_EQ(bytesOf(), bytes) << "the records file as it was";
        home_.swap(home);
    }
}

// Every page of a report says whose it is and which of how many it is; a
// name too long for the heading is shortened, not cut at the page's edge;
// every chart of the report spans the same days, so that they compare.
TEST_F(CommandLine, EveryPageOfAReportSaysWhoseAndWhichAndItsChartsShareTheirDays)
{
    const QString name = QStringLiteral("じゅげむじゅげむごこうのすりきれかいじゃりすいぎょのすいぎょうまつうんらいまつふうらいまつ");
    keep(RealisticHistory(name, 600, QDate::currentDate()));
    const Finished r = run({QStringLiteral("--report"), name, QStringLiteral("-o"), path("long.pdf")});
    ASSERT_EQ(r.status, 0) << r.output.toStdString();
    const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    const int pages = pagesLine.match(Tool(QStringLiteral("pdfinfo"), {path("long.pdf")})).captured(1).toInt();
    ASSERT_GE(pages, 3);
    const QRegularExpression day(QStringLiteral("\\b\\d{1,2}/\\d{1,2}\\b"));
    std::optional<QStringList> chartDays;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QString text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                               QString::number(page), path("long.pdf"), QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("ページ %1 / %2").arg(page).arg(pages))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("…さんの きろく"))) << "the name shortened, the heading whole";
        EXPECT_TRUE(text.contains(name.left(8))) << "the name begins the heading";
        EXPECT_FALSE(text.contains(name)) << "the whole name runs past the date";
        if (!text.contains(QStringLiteral("タイム（びょう）")))
            continue;
        // The days under every chart of the report.
        QStringList days;
        for (auto it = day.globalMatch(text); it.hasNext();)
            days << it.next().captured();
        days.removeDuplicates();
        days.sort();
        if (!chartDays)
            chartDays = days;
        EXPECT_EQ(days, *chartDays) << "a chart of its own days";
    }
    ASSERT_TRUE(chartDays);
    EXPECT_FALSE(chartDays->isEmpty());
}

TEST_F(CommandLine, AnUnknownPupilOrAWrongCommandFailsWithoutAFile)
{
    keep(RealisticHistory(QStringLiteral("たろう"), 5, QDate::currentDate()));
    const Finished unknown = run({QStringLiteral("--report"), QStringLiteral("さぶろう"), QStringLiteral("-o"), path("x.pdf")});
    // Status 1 means a well-formed command that could not be carried out; status 2, below, means
    // the command line itself was wrong.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.output.contains(QStringLiteral("さぶろう"))) << unknown.output.toStdString();
    const Finished noFile = run({QStringLiteral("--report"), QStringLiteral("たろう")});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_TRUE(noFile.output.contains(QStringLiteral("usage")));
    const Finished unwritable = run({QStringLiteral("--export-records"), path("no/such/folder/x.csv")});
    EXPECT_EQ(unwritable.status, 1);
    // The report for the unknown pupil must not leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(path("x.pdf")));
}

// The report needs the records window's module and draws in the program's
// own faces. The program is put into a folder tree of its own, as a build
// tree or as an installed program, with copies of the module and of the faces
// where another user might have planted them.
struct ProgramTree {
    const char* name;
    const char* program; // the program's place in the tree
    const char* module;  // the module's folder in the tree
    QFile::Permissions modulePermissions;
    const char* fonts; // the faces' folder in the tree
    QFile::Permissions fontPermissions;
    bool reportWritten;
    bool ownFacesUsed;
};

constexpr QFile::Permissions kOwnerWrites = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kAnyoneWrites = kOwnerWrites | QFile::WriteGroup | QFile::WriteOther;
#define INSTALLED_MODULES "usr/bin/" SANSU_MODULE_DIR_FROM_PROGRAM
#define INSTALLED_FONTS "usr/bin/" SANSU_FONT_DIR_FROM_PROGRAM

void PrintTo(const ProgramTree& c, std::ostream* os) { *os << c.name; }

class ProgramTrees : public CommandLine, public ::testing::WithParamInterface<ProgramTree> {
protected:
    static bool Plant(const QString& from, const QString& to, QFile::Permissions permissions)
    {
        return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to) && QFile::setPermissions(to, permissions);
    }
};

TEST_P(ProgramTrees, ModulesAndFacesAreLoadedOnlyFromTheProgramsOwnPlacesAndOnlyWhenNoOtherUserCanWriteThem)
{
    const ProgramTree& c = GetParam();
    const QDir built = QFileInfo(QStringLiteral(SANSU_PROGRAM)).dir();
    if (!built.exists(QStringLiteral("fonts")))
        GTEST_SKIP() << "the build made no copies of the faces";
    keep(RealisticHistory(QStringLiteral("たろう"), 5, QDate::currentDate()));
    const QTemporaryDir tree(QStringLiteral(SANSU_PROGRAM "-tree-XXXXXX")); // beside the program: one file system
    ASSERT_TRUE(tree.isValid());
    const auto inTree = [&tree](const char* place, const char* file) {
        return QDir::cleanPath(tree.filePath(QString::fromLatin1(place) + QLatin1Char('/') + QLatin1String(file)));
    };
    const QString program = QDir::cleanPath(tree.filePath(QString::fromLatin1(c.program)));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    ASSERT_EQ(::link(SANSU_PROGRAM, QFile::encodeName(program).constData()), 0) << "a second name for the program";
    ASSERT_TRUE(Plant(built.filePath(QStringLiteral("plugins/libsansu_records_view.so")),
                      inTree(c.module, "libsansu_records_view.so"), c.modulePermissions));
    for (const char* face : {"sansu-gothic.ttf", "sansu-mincho.ttf", "sansu-serif-bold.otf"})
        ASSERT_TRUE(Plant(built.filePath(QStringLiteral("fonts/") + QLatin1String(face)), inTree(c.fonts, face),
                          c.fontPermissions));

    const Finished r = run({QStringLiteral("--report"), QStringLiteral("たろう"), QStringLiteral("-o"), path("taro.pdf")},
                           {}, program);
    EXPECT_EQ(r.status, c.reportWritten ? 0 : 1) << r.output.toStdString();
    EXPECT_EQ(QFile::exists(path("taro.pdf")), c.reportWritten);
    if (!c.reportWritten) {
        EXPECT_TRUE(r.output.contains(QStringLiteral("module"))) << r.output.toStdString();
        return;
    }
    const QString fonts = Tool(QStringLiteral("pdffonts"), {path("taro.pdf")});
    EXPECT_EQ(fonts.contains(QStringLiteral("Sansu")), c.ownFacesUsed) << fonts.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Places, ProgramTrees,
    ::testing::Values(
        ProgramTree{"BuildTree", "build/sansu6", "build/plugins", kOwnerWrites, "build/fonts", kOwnerWrites, true, true},
        ProgramTree{"BuildTreeWithAModuleAnyoneCanWrite", "build/sansu6", "build/plugins", kAnyoneWrites,
                    "build/fonts", kOwnerWrites, false, false},
        ProgramTree{"BuildTreeWithFacesAnyoneCanWrite", "build/sansu6", "build/plugins", kOwnerWrites, "build/fonts",
                    kAnyoneWrites, true, false},
        // A build folder made in a shared folder, and a module and faces put
        // where an installed program would look for them: a build tree looks
        // only inside itself.
        ProgramTree{"BuildTreeWithAModuleWhereAnInstalledProgramLooks", "build/sansu6", "build/" SANSU_MODULE_DIR_FROM_PROGRAM,
                    kOwnerWrites, "build/fonts", kOwnerWrites, false, false},
        ProgramTree{"BuildTreeWithFacesWhereAnInstalledProgramLooks", "build/sansu6", "build/plugins", kOwnerWrites,
                    "build/" SANSU_FONT_DIR_FROM_PROGRAM, kOwnerWrites, true, false},
        ProgramTree{"Installed", "usr/bin/sansu6", INSTALLED_MODULES, kOwnerWrites, INSTALLED_FONTS, kOwnerWrites, true,
                    true},
        ProgramTree{"InstalledWithAModuleAnyoneCanWrite", "usr/bin/sansu6", INSTALLED_MODULES, kAnyoneWrites,
                    INSTALLED_FONTS, kOwnerWrites, false, false},
        ProgramTree{"InstalledWithFacesAnyoneCanWrite", "usr/bin/sansu6", INSTALLED_MODULES, kOwnerWrites,
                    INSTALLED_FONTS, kAnyoneWrites, true, false},
        ProgramTree{"InstalledWithAModuleWhereABuildTreeKeepsIt", "usr/bin/sansu6", "usr/bin/plugins", kOwnerWrites,
                    INSTALLED_FONTS, kOwnerWrites, false, false},
        ProgramTree{"InstalledWithFacesWhereABuildTreeKeepsThem", "usr/bin/sansu6", INSTALLED_MODULES, kOwnerWrites,
                    "usr/bin/fonts", kOwnerWrites, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both commands write a file of pupils' names and scores.
struct Export {
    const char* name;
    const char* file;
    bool report;
};

const Export kExports[] = {{"Csv", "class.csv", false}, {"Report", "taro.pdf", true}};

QStringList ExportArguments(const Export& e, const QString& file)
{
    return e.report ? QStringList{QStringLiteral("--report"), QStringLiteral("たろう"), QStringLiteral("-o"), file}
                    : QStringList{QStringLiteral("--export-records"), file};
}

// On a full disk (a small file system of the test's own, filled): the
// command fails, says so, and leaves no file, not even a cut-off one.
// (Under a file size limit the records file itself could not be read; the
// writing under one is tested in export_file_test.cpp.)
void PrintTo(const Export& e, std::ostream* os) { *os << e.name; }

class ExportsOnAFullDisk : public CommandLine, public ::testing::WithParamInterface<Export> {};

TEST_P(ExportsOnAFullDisk, FailWithStatusOneAndLeaveNoFile)
{
    const Export& e = GetParam();
    keep(RealisticHistory(QStringLiteral("たろう"), 400, QDate::currentDate()));
    UnwritableFolder folder(UnwritableFolder::Kind::FullFileSystem);
    if (!folder.unavailable().isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_MOUNT") == QLatin1String("1"))
            FAIL() << "no full file system: " << folder.unavailable().toStdString();
        GTEST_SKIP() << "no full file system: " << folder.unavailable().toStdString();
    }
    const QStringList before = folder.entries();
    const Finished r = run(ExportArguments(e, folder.path() + QLatin1Char('/') + QLatin1String(e.file)));
    EXPECT_EQ(r.status, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(QStringLiteral("cannot write"))) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains(QStringLiteral("written"))) << r.output.toStdString();
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, ExportsOnAFullDisk, ::testing::ValuesIn(kExports),
                         [](const auto& info) { return std::string(info.param.name); });

// A new export can be read by its user alone, or by nobody else still when
// the user's umask takes more away; a file it replaces keeps its permissions.
struct ExportMode {
    const char* name;
    mode_t umask;
    int existingMode; // -1: no file there before
    mode_t mode;      // of the file written
};

void PrintTo(const ExportMode& c, std::ostream* os) { *os << c.name; }

class ExportModes : public CommandLine, public ::testing::WithParamInterface<ExportMode> {};

TEST_P(ExportModes, ANewExportIsTheUsersAlone)
{
    const ExportMode& c = GetParam();
    keep(RealisticHistory(QStringLiteral("たろう"), 20, QDate::currentDate()));
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        const QString file = path(e.file);
        QFile::remove(file);
        if (c.existingMode >= 0) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            ASSERT_EQ(chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(c.existingMode)), 0);
        }
        const Finished r = run(ExportArguments(e, file), {}, QStringLiteral(SANSU_PROGRAM), c.umask);
        ASSERT_EQ(r.status, 0) << r.output.toStdString();
        struct stat st{};
        ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct << (st.st_mode & 07777);
        EXPECT_GT(st.st_size, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Umasks, ExportModes,
                         ::testing::Values(ExportMode{"CommonUmask", 022, -1, 0600},
                                           ExportMode{"OpenUmask", 0, -1, 0600},
                                           ExportMode{"GroupUmask", 007, -1, 0600},
                                           ExportMode{"PrivateUmask", 077, -1, 0600},
                                           ExportMode{"StricterUmask", 0277, -1, 0400},
                                           ExportMode{"ReplacedFileKeepsItsMode", 022, 0640, 0640}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sansu::test
