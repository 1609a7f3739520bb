// The teacher's worksheets from the command line, through the real program
// without a display: a class set of different sheets and their keys, a set
// for a list of names, a sheet drawn again from its number, and every
// request it refuses.
#include "support/pdf_pages.h"
#include "support/print_queue_lock.h"
#include "support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace sansu::test {
namespace {

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

class WorksheetCommand : public ::testing::Test {
protected:
    Finished run(const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SANSU_PROGRAM), arguments);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString names(const QByteArray& utf8)
    {
        const QString file = path(QStringLiteral("names%1.txt").arg(++files_));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(utf8);
        return file;
    }

private:
    QTemporaryDir dir_;
    int files_ = 0;
};

// "No. 6-2-48213" on a page.
QString NumberOn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("No\\. ([0-9-]+)"));
    return number.match(text).captured(1);
}

// The page without its header: what makes the sheet the sheet it is.
QString Problems(const QString& text) { return text.section(QStringLiteral("びょう"), 1); }
// The header's first line, where a key says that it is one.
QString Title(const QString& text) { return text.section(QStringLiteral("名前"), 0, 0); }

TEST_F(WorksheetCommand, ASetHoldsDifferentSheetsThenTheirKeysInTheSameOrder)
{
    const QString pdf = path(QStringLiteral("set.pdf"));
    const Finished r = run({"--worksheets", "Form6", "--level", "2", "--count", "4", "-o", pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("4 sheets")));
    ASSERT_EQ(PdfPageCount(pdf), 8);
    std::set<QString> numbers;
    std::set<QString> sheets;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const QString sheet = PdfPageText(pdf, i);
        const QString key = PdfPageText(pdf, i + 4);
        const QString number = NumberOn(sheet);
        EXPECT_TRUE(number.startsWith(QStringLiteral("6-2-"))) << number.toStdString();
        EXPECT_EQ(NumberOn(key), number) << "the key of each sheet follows in the same order";
        EXPECT_FALSE(Title(sheet).contains(QStringLiteral("こたえ")));
        EXPECT_TRUE(Title(key).contains(QStringLiteral("こたえ")));
        numbers.insert(number);
        sheets.insert(Problems(sheet));
    }
    EXPECT_EQ(numbers.size(), 4u);
    EXPECT_EQ(sheets.size(), 4u) << "every sheet its own problems";
}

TEST_F(WorksheetCommand, ASheetsNumberDrawsItAndItsKeyAgain)
{
    const QString set = path(QStringLiteral("set.pdf"));
    ASSERT_EQ(run({"--worksheets", "Form14", "--level", "3", "--operation", "ひき算", "--count", "3", "-o", set}).status, 0);
    const QString second = PdfPageText(set, 2);
    const QString number = NumberOn(second);
    ASSERT_TRUE(number.startsWith(QStringLiteral("14-3-2-"))) << number.toStdString();
    // The whole number as printed, and the seed alone with the same choice.
    for (const QStringList& arguments :
         {QStringList{"--worksheets", "Form14", "--sheet", number},
          QStringList{"--worksheets", "Form14", "--level", "3", "--operation", "2", "--sheet", number.section(u'-', 3)}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const QString again = path(QStringLiteral("again.pdf"));
        const Finished r = run(arguments + QStringList{"-o", again});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        ASSERT_EQ(PdfPageCount(again), 2);
        EXPECT_EQ(PdfPageText(again, 1), second);
        EXPECT_EQ(PdfPageText(again, 2), PdfPageText(set, 5));
    }
}

TEST_F(WorksheetCommand, ANamesFileGivesEachPupilASheetWithTheirName)
{
    const QString file = names("\xEF\xBB\xBF" "やまだ たろう\r\n\n  すずき はなこ  \nJohn Smith\n");
    const QString pdf = path(QStringLiteral("class.pdf"));
    const Finished r = run({"--worksheets", "Form15", "--names", file, "--paper", "b5", "-o", pdf});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    ASSERT_EQ(PdfPageCount(pdf), 6);
    const QStringList pupils{"やまだ たろう", "すずき はなこ", "John Smith"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(PdfPageText(pdf, i + 1).contains(pupils[i])) << i;
        EXPECT_TRUE(PdfPageText(pdf, i + 4).contains(pupils[i])) << "the key names its pupil too";
    }
    const std::vector<PdfWord> words = PdfPageWords(pdf, 1);
    ASSERT_FALSE(words.empty());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(info.readAllStandardOutput().contains("516 x 729 pts")) << "JIS B5";
    // A count that agrees with the names may be given too.
    EXPECT_EQ(run({"--worksheets", "Form15", "--names", file, "--count", "3", "-o", pdf}).status, 0);
}

TEST_F(WorksheetCommand, WhatCannotBeDoneIsRefusedInOneLineAndNothingIsWritten)
{
    const QString control = names("たろう\nはな\x1b[31mこ\n");
    const QString zeroWidth = names("たろう\nは\xE2\x80\x8Bなこ\n"); // a zero-width space
    const QString tooLong = names(QByteArray(1000, 'a') + "\n");
    const QString empty = names("\n  \n\n");
    const QString notUtf8 = names("\xff\xfe\x41\x00");
    const QString three = names("a\nb\nc\n");
    const struct {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"an unknown drill", {"--worksheets", "Form99"}},
        {"a menu page", {"--worksheets", "Form1"}},
        {"level 0", {"--worksheets", "Form6", "--level", "0"}},
        {"level 4", {"--worksheets", "Form6", "--level", "4"}},
        {"a level that is no number", {"--worksheets", "Form6", "--level", "two"}},
        {"a count of 0", {"--worksheets", "Form6", "--count", "0"}},
        {"a count over 1000", {"--worksheets", "Form6", "--count", "1001"}},
        {"a negative count", {"--worksheets", "Form6", "--count", "-3"}},
        {"an unreadable names file", {"--worksheets", "Form6", "--names", "/nonexistent/names.txt"}},
        {"an empty names file", {"--worksheets", "Form6", "--names", empty}},
        {"a names file that is no UTF-8", {"--worksheets", "Form6", "--names", notUtf8}},
        {"a control character in a name", {"--worksheets", "Form6", "--names", control}},
        {"a character that steers text unseen", {"--worksheets", "Form6", "--names", zeroWidth}},
        {"a name of 1000 characters", {"--worksheets", "Form6", "--names", tooLong}},
        {"a count that differs from the names", {"--worksheets", "Form6", "--names", three, "--count", "4"}},
        {"an operation of a drill without", {"--worksheets", "Form6", "--operation", "1"}},
        {"an unknown operation", {"--worksheets", "Form15", "--operation", "5"}},
        {"a paper of another size", {"--worksheets", "Form6", "--paper", "letter"}},
        {"no sheet number", {"--worksheets", "Form6", "--sheet", "abc"}},
        {"another drill's number", {"--worksheets", "Form6", "--sheet", "7-2-48213"}},
        {"a number and a count", {"--worksheets", "Form6", "--sheet", "48213", "--count", "2"}},
        {"a number of another level", {"--worksheets", "Form6", "--level", "1", "--sheet", "6-2-48213"}},
        {"an option it does not know", {"--worksheets", "Form6", "--colour", "red"}},
        {"an option without its value", {"--worksheets", "Form6", "--count"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = path(QStringLiteral("refused.pdf"));
        const Finished r = run(c.arguments + QStringList{"-o", pdf});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("sansu6: "))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// Without -o the set goes to the default printer (here one of the tests'
// queues): the command says it was printed only when the printer has
// finished it.
TEST_F(WorksheetCommand, WithoutAFileTheSetGoesToThePrinter)
{
    const QString queue = qEnvironmentVariable("SANSU_TEST_PRINT_QUEUE");
    if (queue.isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_PRINTER") == QLatin1String("1"))
            FAIL() << "SANSU_TEST_PRINT_QUEUE names no queue (tools/start_print_queue.sh makes one)";
        GTEST_SKIP() << "no print queue for the tests (SANSU_TEST_PRINT_QUEUE)";
    }
    const PrintQueueLock queues; // other test processes print through the same queues
    for (const auto& [printer, status] : {std::pair{"", 0}, std::pair{"-fails", 1}}) {
        const QString name = queue + QLatin1String(printer);
        SCOPED_TRACE(name.toStdString());
        qputenv("LPDEST", name.toLocal8Bit());
        const Finished r = run({"--worksheets", "Form7", "--count", "2"});
        qunsetenv("LPDEST");
        EXPECT_EQ(r.status, status) << r.err.toStdString();
        EXPECT_EQ(r.out.contains(QStringLiteral("2 sheets and their answer keys printed")), status == 0)
            << r.out.toStdString();
    }
}

TEST_F(WorksheetCommand, HelpListsTheWorksheets)
{
    const Finished r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("--worksheets FormN")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("--names FILE")));
}

// A file that cannot be written whole: status 1, one line, no file left.
class WorksheetsOnAFullDisk : public WorksheetCommand,
                              public ::testing::WithParamInterface<UnwritableFolder::Kind> {};

TEST_P(WorksheetsOnAFullDisk, FailWithStatusOneAndLeaveNoFile)
{
    UnwritableFolder folder(GetParam());
    if (!folder.unavailable().isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_MOUNT") == QLatin1String("1"))
            FAIL() << "no unwritable folder: " << folder.unavailable().toStdString();
        GTEST_SKIP() << "no unwritable folder: " << folder.unavailable().toStdString();
    }
    const QStringList before = folder.entries();
    const Finished r = run({"--worksheets", "Form16", "--count", "30", "-o", folder.path() + QStringLiteral("/set.pdf")});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, WorksheetsOnAFullDisk,
                         ::testing::ValuesIn(UnwritableFolder::kKinds),
                         [](const auto& info) { return std::string(UnwritableFolder::nameOf(info.param)); });

} // namespace
} // namespace sansu::test
