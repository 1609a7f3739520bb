// The teacher's commands, run as the real program: every pupil's sheets to
// CSV (from the machine's file or from the school's server) and one pupil's
// report to PDF, without a display.
#include "damaged_file.h"
#include "test_databases.h"

#include "records/records_file.h"
#include "support/records_history.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <unistd.h>

namespace sansu::test {
namespace {

struct Finished {
    int status = -1;
    QString output;
};

class CommandLine : public ::testing::Test {
protected:
    // Runs the program with `arguments`, its records in this test's folder
    // (or on `server`), and no display at all.
    Finished run(const QStringList& arguments, const QString& server = {}, bool asAnotherUser = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home_.path());
        env.insert(QStringLiteral("SANSU_RECORDS_DATABASE"), server);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Root reads a file of any permissions: the program then runs as nobody.
        if (asAnotherUser && geteuid() == 0)
            p.setChildProcessModifier([] {
                const gid_t nogroup = 65534;
                if (setgroups(1, &nogroup) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
                    _exit(99);
            });
        p.start(QStringLiteral(SANSU_PROGRAM), arguments);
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
    for (const SheetRecord& s : RealisticHistory(QStringLiteral("=はなこ\"; --"), 25, today, 2))
        sheets.push_back(s);
    keep(sheets);
    const Finished r = run({QStringLiteral("--export-records"), path("class.csv")});
    EXPECT_EQ(r.status, 0) << r.output.toStdString();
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
    const Finished r = run({QStringLiteral("--export-records"), path("class.csv")}, schema.connectionString());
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
    const QString text = Tool(QStringLiteral("pdftotext"), {path("taro.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("たろうさんの きろく"))) << text.left(300).toStdString();
    for (const char* title : {"倍数、約数", "百ます応用問題", "てん", "タイム"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    EXPECT_FALSE(text.contains(QStringLiteral("はなこ")));
    // For people to look at, like the screenshots.
    if (const QString dir = qEnvironmentVariable("SANSU_SCREENSHOT_DIR"); !dir.isEmpty())
        QFile::copy(path("taro.pdf"), QDir(dir).filePath(QStringLiteral("records_report.pdf")));
    const QString info = Tool(QStringLiteral("pdfinfo"), {path("taro.pdf")});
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

        const Finished r = run({QStringLiteral("--export-records"), path("class.csv")}, {}, c.asAnotherUser);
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
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.output.contains(QStringLiteral("さぶろう"))) << unknown.output.toStdString();
    const Finished noFile = run({QStringLiteral("--report"), QStringLiteral("たろう")});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_TRUE(noFile.output.contains(QStringLiteral("usage")));
    const Finished unwritable = run({QStringLiteral("--export-records"), path("no/such/folder/x.csv")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_FALSE(QFile::exists(path("x.pdf")));
}

} // namespace
} // namespace sansu::test
