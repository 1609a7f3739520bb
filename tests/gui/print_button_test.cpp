// The print buttons of the menu and guide pages: the page is recorded at the
// press and goes to the printer on a thread of its own, so a print server that
// never answers holds nothing up; a short notice below the button says what
// became of the page. Pages go to PDF files here (the fixture), or to a
// default printer looked up through a silent server.
#include "support/printed_sheet.h"
#include "support/program_fixture.h"
#include "support/scoped_environment.h"
#include "support/silent_server.h"

#include "shell/print_notice.h"

#include <QElapsedTimer>
#include <QFileInfo>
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
        QLabel* shown = notice(page);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), PrintNotice::text(outcome));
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

TEST_F(PrintButtonTest, WithoutAPrinterTheNoticeSaysSo)
{
    program.printService().setOpenPrinter([] { return std::unique_ptr<QPrinter>(); });
    QWidget* form2 = open("Form2");
    settle();
    EXPECT_EQ(pressAndWait(form2, "Command2"), PrintOutcome::NoPrinter);
    expectNotice(form2, "Command2", PrintOutcome::NoPrinter);
}

TEST_F(PrintButtonTest, TheNoticeGoesAwayByItselfAndIsNotPrinted)
{
    QWidget* form1 = open("Form1");
    settle();
    PrintNotice* shown = PrintNotice::showBelow(find(form1, "Command2"), PrintOutcome::Printed, std::chrono::milliseconds(1));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(runUntil([&] { return !shown->isVisible(); }, 10000));

    // A notice still shown from the last press is not part of the next page.
    PrintNotice::showBelow(find(form1, "Command2"), PrintOutcome::Printed);
    EXPECT_EQ(pressAndWait(form1, "Command2"), PrintOutcome::Printed);
    EXPECT_FALSE(SheetText(printedFolder() + QStringLiteral("/page1.pdf")).contains(QStringLiteral("しました")));
}

// A print server that accepts the connection and never answers: the printer
// lookup waits on its own thread, the windows go on (a timer keeps ticking),
// a second press sends nothing more, and once the server gives up the notice
// says that no printer was found.
TEST_F(PrintButtonTest, APrintServerThatNeverAnswersHoldsNothingUp)
{
    SilentServer server;
    ASSERT_NE(server.port(), 0);
    const ScopedEnvironment cups("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(server.port()));
    program.printService().setOpenPrinter(OpenDefaultPrinter);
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

    click(form1, "Command2");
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

    QSignalSpy finished(&program.printService(), &PrintService::finished);
    server.stop();
    ASSERT_TRUE(runUntil([&] { return !finished.isEmpty(); }, 60000));
    EXPECT_EQ(finished.first().first().value<PrintOutcome>(), PrintOutcome::NoPrinter);
    expectNotice(form1, "Command2", PrintOutcome::NoPrinter);
}

} // namespace
} // namespace sansu::test
