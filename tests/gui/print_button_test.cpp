// The print buttons of the menu and guide pages: the page is recorded at the
// press and goes to the printer on a thread of its own, so a print server that
// never answers holds nothing up; a short notice below the button says what
// became of the page. Pages go to PDF files here (the fixture), or to a
// default printer looked up through a silent server.
#include "support/print_queue_lock.h"
#include "support/printed_sheet.h"
#include "support/program_fixture.h"
#include "support/scoped_environment.h"
#include "support/silent_server.h"
#include "support/unwritable_folder.h"

#include "shell/notice.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

namespace sansu::test {
namespace {

class PrintButtonTest : public ProgramFixture {
protected:
    // Presses the print button and waits until the page has gone through.
    PrintOutcome pressAndWait(QWidget* page, const QString& button)
    {
        QSignalSpy finished(&program.printService(), &PrintService::finished);
        click(page, button);
        EXPECT_TRUE(runUntil([&] { return !finished.isEmpty(); }, 60000)) << "the page never went through";
        return finished.isEmpty() ? PrintOutcome::Busy : finished.first().first().value<PrintOutcome>();
    }

    static QLabel* notice(QWidget* page) { return page->findChild<QLabel*>(QStringLiteral("PrintNotice")); }

    // The notice stands visible just below the button, inside the page.
    static void expectNotice(QWidget* page, const QString& button, PrintOutcome outcome)
    {
        expectNotice(page, button, PrintOutcomeText(outcome));
    }
    static void expectNotice(QWidget* page, const QString& button, const QString& text)
    {
        QLabel* shown = notice(page);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), text);
        const QRect b = find(page, button)->geometry();
        EXPECT_GE(shown->y(), b.bottom());
        EXPECT_LT(shown->y(), b.bottom() + 10);
        EXPECT_TRUE(page->rect().contains(shown->geometry()));
    }
};

struct ButtonCase {
    const char* page;
    const char* button;
    const char* words; // a text that stands on the page
};

TEST_F(PrintButtonTest, EachPrintButtonPrintsItsPageAndSaysSo)
{
    const ButtonCase cases[] = {{"Form1", "Command2", "パソコン算数ルーム"},
                                {"Form2", "Command2", "分数のわり算"},
                                {"Form18", "Command6", "いんさつ"}};
    int printed = 0;
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.page);
        QWidget* page = open(c.page);
        settle();
        EXPECT_EQ(pressAndWait(page, c.button), PrintOutcome::Printed);
        const QString pdf = QStringLiteral("%1/page%2.pdf").arg(printedFolder()).arg(++printed);
        ASSERT_TRUE(QFileInfo::exists(pdf));
        EXPECT_TRUE(SheetText(pdf).contains(QString::fromUtf8(c.words)));
        expectNotice(page, c.button, PrintOutcome::Printed);
        EXPECT_TRUE(page->isVisible());
    }
}

// A window the program opens reaches printing through what it is given when
// it opens, as the menu pages do, and hands over pages it has recorded: a
// window of the test's own, made by the registry, prints two pages as one
// document, and the notice stands below its button.
TEST_F(PrintButtonTest, AWindowPrintsThePagesItRecordsThroughWhatItIsGiven)
{
    PagePrinter* given = nullptr;
    program.registry().add({QStringLiteral("TestPage"), [&given](DrillContext& context) -> QWidget* {
                                given = context.printer;
                                auto* page = new QWidget;
                                page->resize(300, 200);
                                new QLabel(QStringLiteral("れんしゅうの ページ"), page);
                                auto* button = new QPushButton(QStringLiteral("いんさつ"), page);
                                button->setObjectName(QStringLiteral("Command5"));
                                button->setGeometry(10, 60, 80, 24);
                                return page;
                            }});
    QWidget* page = open("TestPage");
    settle();
    ASSERT_NE(given, nullptr) << "the window was given nothing to print through";
    QSignalSpy finished(&program.printService(), &PrintService::finished);
    given->printPages({RecordPage(page), RecordPage(page)}, find(page, "Command5"));
    ASSERT_TRUE(runUntil([&] { return !finished.isEmpty(); }, 60000));
    EXPECT_EQ(finished.first().first().value<PrintOutcome>(), PrintOutcome::Printed);
    const QString pdf = printedFolder() + QStringLiteral("/page1.pdf");
    EXPECT_EQ(SheetCount(pdf), 2);
    EXPECT_TRUE(SheetText(pdf, 2).contains(QStringLiteral("れんしゅうの ページ")));
    expectNotice(page, "Command5", PrintOutcome::Printed);
}

TEST_F(PrintButtonTest, WithoutAPrinterTheNoticeSaysSo)
{
    program.printService().setOpenPrinter([] { return std::unique_ptr<Printer>(); });
    QWidget* form2 = open("Form2");
    settle();
    EXPECT_EQ(pressAndWait(form2, "Command2"), PrintOutcome::NoPrinter);
    expectNotice(form2, "Command2", PrintOutcome::NoPrinter);
}

TEST_F(PrintButtonTest, TheNoticeGoesAwayByItselfAndIsNotPrinted)
{
    QWidget* form1 = open("Form1");
    settle();
    Notice* shown = Notice::showBelow(find(form1, "Command2"), Notice::Kind::Printing,
                                      PrintOutcomeText(PrintOutcome::Printed), std::chrono::milliseconds(1));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(runUntil([&] { return !shown->isVisible(); }, 10000));

    // A notice still shown from the last press is not part of the next page.
    Notice::showBelow(find(form1, "Command2"), Notice::Kind::Printing, PrintOutcomeText(PrintOutcome::Printed));
    EXPECT_EQ(pressAndWait(form1, "Command2"), PrintOutcome::Printed);
    EXPECT_FALSE(SheetText(printedFolder() + QStringLiteral("/page1.pdf")).contains(QStringLiteral("しました")));
}

// Printing where no file can be written whole (a full disk): the page goes to
// a PDF file in the folder, and through the test queue with the folder as the
// temporary folder (where the page waits for the print server). Either way
// the notice says the page was not printed, and neither a cut-off PDF file
// nor a spool file stays behind.
class FullDiskPrintTest : public PrintButtonTest, public ::testing::WithParamInterface<UnwritableFolder::Kind> {};

TEST_P(FullDiskPrintTest, TheNoticeSaysItFailedAndNoCutOffFileStays)
{
    UnwritableFolder folder(GetParam());
    if (!folder.unavailable().isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_MOUNT") == QLatin1String("1"))
            FAIL() << "no unwritable folder: " << folder.unavailable().toStdString();
        GTEST_SKIP() << "no unwritable folder: " << folder.unavailable().toStdString();
    }
    const QStringList before = folder.entries();
    QWidget* form2 = open("Form2");
    settle();

    const QString pdf = folder.path() + QStringLiteral("/page.pdf");
    program.printService().setOpenPrinter([pdf] { return std::make_unique<QtPrinter>(PdfPrinter(pdf)); });
    EXPECT_EQ(pressAndWait(form2, "Command2"), PrintOutcome::Failed) << "to a PDF file";
    expectNotice(form2, "Command2", PrintOutcome::Failed);
    EXPECT_EQ(folder.entries(), before) << "to a PDF file";

    const QByteArray queue = qgetenv("SANSU_TEST_PRINT_QUEUE");
    if (queue.isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_PRINTER") == QLatin1String("1"))
            ADD_FAILURE() << "SANSU_TEST_PRINT_QUEUE names no queue (tools/start_print_queue.sh makes one)";
        return; // the PDF file alone without a queue of the tests
    }
    const ScopedEnvironment temporary("TMPDIR", QFile::encodeName(folder.path()));
    const ScopedEnvironment destination("LPDEST", queue);
    program.printService().setOpenPrinter(OpenDefaultPrinter);
    EXPECT_EQ(pressAndWait(form2, "Command2"), PrintOutcome::Failed) << "through the queue";
    expectNotice(form2, "Command2", PrintOutcome::Failed);
    EXPECT_EQ(folder.entries(), before) << "through the queue";
}

INSTANTIATE_TEST_SUITE_P(Folders, FullDiskPrintTest,
                         ::testing::ValuesIn(UnwritableFolder::kKinds),
                         [](const auto& info) { return std::string(UnwritableFolder::nameOf(info.param)); });

// Whether the print server has a queue of that name.
bool QueueExists(const QString& name)
{
    QProcess lpstat;
    lpstat.setStandardOutputFile(QProcess::nullDevice());
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p"), name});
    return lpstat.waitForFinished(30000) && lpstat.exitStatus() == QProcess::NormalExit && lpstat.exitCode() == 0;
}

// Through a real print queue the notice says what its printer did with the
// job: printed only once the printer has finished it, not printed when the
// printer failed or cancelled it, and while the printer has not finished
// that the page is on its way, until the follow wait is over: then that it
// was sent, and no more. The queues are the tests' own
// (tools/start_print_queue.sh): the one that prints to PDF files, and three
// on a backend of the tests whose printers never print.
TEST_F(PrintButtonTest, TheNoticeSaysWhatThePrinterDidWithTheJob)
{
    const QString queue = qEnvironmentVariable("SANSU_TEST_PRINT_QUEUE");
    const bool required = qEnvironmentVariable("SANSU_REQUIRE_PRINTER") == QLatin1String("1");
    if (queue.isEmpty()) {
        if (required)
            FAIL() << "SANSU_TEST_PRINT_QUEUE names no queue (tools/start_print_queue.sh makes one)";
        GTEST_SKIP() << "no print queue for the tests (SANSU_TEST_PRINT_QUEUE)";
    }
    const struct {
        const char* printer; // the queue's name after SANSU_TEST_PRINT_QUEUE
        PrintOutcome outcome;
    } cases[] = {{"", PrintOutcome::Printed},
                 {"-fails", PrintOutcome::Failed},
                 {"-cancels", PrintOutcome::Failed},
                 {"-silent", PrintOutcome::Sent}};
    constexpr std::chrono::milliseconds kFollow{4000};
    const PrintQueueLock queues; // other test processes print through the same queues
    program.printService().setOpenPrinter(OpenDefaultPrinter);
    program.printService().setFollowWait(kFollow);
    QWidget* form1 = open("Form1");
    settle();
    for (const auto& c : cases) {
        const QString name = queue + QString::fromLatin1(c.printer);
        SCOPED_TRACE(name.toStdString());
        if (!QueueExists(name)) {
            if (required)
                ADD_FAILURE() << "no queue " << name.toStdString() << " (tools/start_print_queue.sh makes it)";
            continue;
        }
        const ScopedEnvironment destination("LPDEST", name.toLocal8Bit());
        // Whatever the test finds, a job its printer never finishes goes.
        const auto cancel = qScopeGuard([&] { QProcess::execute(QStringLiteral("cancel"), {"-a", name}); });
        QSignalSpy finished(&program.printService(), &PrintService::finished);
        QElapsedTimer sinceClick;
        sinceClick.start();
        click(form1, "Command2");
        expectNotice(form1, "Command2", PrintingText());
        if (c.outcome == PrintOutcome::Sent) {
            // The printer has the job and has not finished it.
            EXPECT_FALSE(runUntil([&] { return !finished.isEmpty(); }, int(kFollow.count()) / 2));
            expectNotice(form1, "Command2", PrintingText());
        }
        // The follow wait, and more for the print server of a busy machine.
        ASSERT_TRUE(runUntil([&] { return !finished.isEmpty(); }, int(kFollow.count()) + 60000));
        EXPECT_EQ(finished.first().first().value<PrintOutcome>(), c.outcome);
        expectNotice(form1, "Command2", c.outcome);
        if (c.outcome == PrintOutcome::Sent) {
            EXPECT_GE(sinceClick.elapsed(), kFollow.count() * 9 / 10) << "told before the follow wait was over";
        }
    }
}

// A print server that accepts the connection and never answers: the notice
// says at once that the page is on its way; the printer lookup waits on its
// own thread, the windows go on (a timer keeps ticking) and a second press
// sends nothing more; once the answer wait is over the notice says that the
// printer does not answer, a press then says so at once, and the page is not
// sent when the lookup ends after all.
TEST_F(PrintButtonTest, APrintServerThatNeverAnswersHoldsNothingUp)
{
    constexpr std::chrono::milliseconds kWait{2000};
    SilentServer server;
    ASSERT_NE(server.port(), 0);
    const ScopedEnvironment cups("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(server.port()));
    program.printService().setOpenPrinter(OpenDefaultPrinter);
    program.printService().setAnswerWait(kWait);
    QWidget* form1 = open("Form1");
    settle();

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestPause = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestPause = std::max(longestPause, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    ticker.start();

    QSignalSpy finished(&program.printService(), &PrintService::finished);
    QElapsedTimer sinceClick;
    sinceClick.start();
    click(form1, "Command2");
    expectNotice(form1, "Command2", PrintingText());
    ASSERT_TRUE(runUntil([&] { return server.connections() > 0; }, 30000)) << "the lookup never reached the server";
    const int connections = server.connections();
    click(form1, "Command2");
    expectNotice(form1, "Command2", PrintOutcome::Busy);
    runUntil([] { return false; }, 300);
    EXPECT_TRUE(program.printService().isBusy()) << "the lookup is still waiting for the server";
    EXPECT_EQ(server.connections(), connections) << "the second press looked the printer up again";
    // Generous for a busy machine; a held-up event loop pauses for a minute or more.
    EXPECT_LT(longestPause, 500);
    ticker.stop();

    // The answer wait, and a few seconds more for a busy machine.
    ASSERT_TRUE(runUntil([&] { return !finished.isEmpty(); }, int(kWait.count()) + 10000));
    EXPECT_GE(sinceClick.elapsed(), kWait.count() * 9 / 10) << "given up before the wait was over";
    EXPECT_EQ(finished.first().first().value<PrintOutcome>(), PrintOutcome::NoAnswer);
    expectNotice(form1, "Command2", PrintOutcome::NoAnswer);
    click(form1, "Command2");
    expectNotice(form1, "Command2", PrintOutcome::NoAnswer);
    EXPECT_EQ(server.connections(), connections) << "a press after giving up looked the printer up again";

    // The lookup ends when the server goes away; nothing more is reported.
    server.stop();
    EXPECT_TRUE(waitForPrinting());
    settle();
    EXPECT_EQ(finished.size(), 1);
}

} // namespace
} // namespace sansu::test
