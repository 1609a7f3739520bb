// The teacher's commands, run as the real program: every pupil's sheets to
// CSV (from the machine's file or from the school's server) and one pupil's
// report to PDF, without a display.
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
    Finished run(const QStringList& arguments, const QString& server = {})
    {
        // The child starts from the caller's environment so that it still finds its libraries and
        // fonts; what could lead it to real records or a display is replaced below.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path());
        // Settings files are looked up here too, so a sansu6.conf installed on the machine cannot
        // name a server for the test.
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home_.path());
        // Inserted even when empty, which replaces a server the caller's own environment may name.
        env.insert(QStringLiteral("SANSU_RECORDS_DATABASE"), server);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        QProcess p;
        p.setProcessEnvironment(env);
        // Usage and error messages may go to either stream; merged, both end up in
        // Finished::output.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(SANSU_PROGRAM), arguments);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
    }
    // The machine's records file, with these sheets in it.
    void keep(const std::vector<SheetRecord>& sheets)
    {
        // This must be the sansu6 folder under the XDG_DATA_HOME that run() sets, or the program
        // would not see these sheets. Each call opens the file anew and adds to what is there.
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
    // These two go to the Outbox table of the machine's file, not to the server, so only the
    // program itself can bring them into the export.
    ASSERT_TRUE(file.opening.db->insert({MakeSheet(1), MakeSheet(2)}, RecordsDatabase::Table::Outbox));
    const Finished r = run({QStringLiteral("--export-records"), path("class.csv")}, schema.connectionString());
    EXPECT_EQ(r.status, 0) << r.output.toStdString();
    // One header line, 30 sheets from the server and the 2 that waited in the outbox.
    EXPECT_EQ(CsvLines(path("class.csv")), 1 + 32);
    // Read through the connection opened before the run; it sees the other process's committed
    // change.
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

} // namespace
} // namespace sansu::test
