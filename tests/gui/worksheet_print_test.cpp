// "いんさつ" on every drill window: the sheet the window holds goes to the
// printer as a worksheet (here a PDF file, read back by poppler), with its
// number, which draws the same problems and a key whose answers, typed into
// the window, score full marks; before the first Start a sheet drawn for the
// page alone, the window left as it was; the header boxes, the score, the
// time and the corrections; the board's posed questions; and what the
// notice says when the page does not get there.
#include "support/pdf_pages.h"
#include "support/print_queue_lock.h"
#include "support/program_fixture.h"
#include "support/scoped_environment.h"
#include "support/silent_server.h"
#include "support/unwritable_folder.h"
#include "support/worksheet_numbers.h"

#include "drill_catalogue.h"
#include "frame/drill_form.h"
#include "printer/worksheet/page_sheet.h"
#include "printer/worksheet/sheet_number.h"
#include "printer/worksheet/worksheet_hints.h"
#include "sheet/sheet_checks.h"
#include "shell/notice.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>

namespace sansu::test {
namespace {

struct Clock {
    ClockRandomSource clock; // the windows' draws, which a sheet's number draws again
};

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

// Where cups-pdf writes this user's jobs ("Out" in its settings).
QString CupsPdfFolder()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!conf.atEnd())
            if (const QString line = QString::fromUtf8(conf.readLine()).trimmed(); line.startsWith(QLatin1String("Out ")))
                out = line.mid(4).trimmed();
    out.replace(QLatin1String("${HOME}"), QDir::homePath());
    return out.replace(QLatin1String("${USER}"), qEnvironmentVariable("USER", QStringLiteral("root")));
}

// The newest PDF written there since `since`.
QString NewestPdf(const QString& folder, const QDateTime& since)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    return !files.isEmpty() && files.front().lastModified() >= since ? files.front().filePath() : QString();
}

QString NumberOn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("No\\. ([0-9-]+)"));
    return number.match(text).captured(1);
}

class WorksheetPrintTest : protected Clock, public ProgramFixture {
protected:
    WorksheetPrintTest()
        : ProgramFixture(clock)
    {
    }

    // Presses "いんさつ" and waits until the page has gone through.
    PrintOutcome print(QWidget* window)
    {
        QSignalSpy finished(&program.printService(), &PrintService::finished);
        click(window, QStringLiteral("Command5"));
        EXPECT_TRUE(runUntil([&] { return !finished.isEmpty(); }, 60000)) << "the page never went through";
        return finished.isEmpty() ? PrintOutcome::Busy : finished.first().first().value<PrintOutcome>();
    }
    // The file the last page printed went to.
    QString printed() const { return QStringLiteral("%1/page%2.pdf").arg(printedFolder()).arg(pages_); }
    PrintOutcome printOne(QWidget* window)
    {
        const PrintOutcome outcome = print(window);
        ++pages_;
        return outcome;
    }

    static QString noticeOf(QWidget* window)
    {
        const auto* notice = window->findChild<QLabel*>(QStringLiteral("PrintNotice"));
        return notice && notice->isVisible() ? notice->text() : QString();
    }

    // The sheet the page's number draws again.
    static Sheet DrawnFrom(const DrillEntry& entry, const QString& number)
    {
        const std::optional<SheetNumber> n = ReadSheetNumber(number.toStdString(), entry.model, {});
        EXPECT_TRUE(n && n->at) << "the number draws no sheet: " << number.toStdString();
        return n && n->at ? DrawPageSheet(entry.model, ChoiceOf(*n), *n->at) : Sheet{};
    }

    // Types the key's answers into the window's boxes and grades, question
    // by question where it asks them one at a time.
    static void typeBack(DrillForm* f, const Sheet& key)
    {
        const std::vector<std::u16string> typed = ExpectedTyped(key);
        std::size_t i = 0;
        for (std::size_t p = 0; p < key.problems.size(); ++p) {
            for (std::size_t a = 0; a < key.problems[p].answers.size(); ++a, ++i) {
                if (QLineEdit* box = f->answerBox(p, a))
                    box->setText(Q(typed[i]));
            }
            if (!f->sheetModel()->done() && f->findChild<QWidget*>(QStringLiteral("Command4"))) {
                click(f, QStringLiteral("Command3"));
                if (f->sheetModel()->done())
                    return;
                click(f, QStringLiteral("Command4"));
            }
        }
        click(f, QStringLiteral("Command3"));
    }

private:
    int pages_ = 0;
};

TEST_F(WorksheetPrintTest, EveryDrillPrintsItsSheetWhoseNumberDrawsItAndWhoseKeyScoresFullMarks)
{
    program.signIn(QStringLiteral("やまだ はなこ"));
    const QDate today = QDate::currentDate();
    for (const DrillEntry* entry : DrillCatalogue()) {
        if (WorksheetHintsFor(entry->model.form).draw == PageDraw::OnePerRow)
            continue; // the board poses its problems by clicks: a test of its own
        SCOPED_TRACE(entry->form().toStdString());
        auto* f = open<DrillForm>(entry->form());
        ASSERT_NE(f, nullptr);
        if (entry->hasLevel())
            click(f, QStringLiteral("Option6"));
        click(f, QStringLiteral("Command1"));
        f->answerBox(0, 0)->setText(QStringLiteral("4321"));
        ASSERT_EQ(printOne(f), PrintOutcome::Printed);
        EXPECT_EQ(noticeOf(f), PrintOutcomeText(PrintOutcome::Printed));
        ASSERT_EQ(PdfPageCount(printed()), 1);
        const QString page = PdfPageText(printed(), 1);
        EXPECT_TRUE(page.contains(entry->menuTitle()));
        EXPECT_TRUE(page.contains(QStringLiteral("やまだ はなこ")));
        EXPECT_TRUE(page.contains(QStringLiteral("%1 月 %2 日").arg(today.month()).arg(today.day())))
            << page.left(200).toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("4321"))) << "what the box holds";

        // The number draws the window's problems again, all of them on the page.
        const QString number = NumberOn(page);
        EXPECT_TRUE(number.startsWith(QStringLiteral("%1-").arg(DrillNumber(entry->model.form))));
        const Sheet drawn = DrawnFrom(*entry, number);
        EXPECT_TRUE(HoldsPosed(drawn, f->sheetModel()->sheet()));
        QString missing;
        EXPECT_TRUE(InOrder(ShownNumbers(f->sheetModel()->sheet(), WorksheetHintsFor(entry->model.form)), NumbersIn(page), &missing))
            << "the page misses " << missing.toStdString();
        EXPECT_TRUE(InOrder(ShownNumbers(drawn, WorksheetHintsFor(entry->model.form)), NumbersIn(page), &missing))
            << "the page misses " << missing.toStdString();

        typeBack(f, drawn);
        ASSERT_TRUE(f->sheetModel()->sheet().score.has_value());
        EXPECT_EQ(*f->sheetModel()->sheet().score, f->sheetModel()->sheet().most);
        program.registry().closeAll();
        settle();
    }
}

// Everything the window shows, to see that printing changes none of it.
QStringList Shown(QWidget* window)
{
    QStringList seen;
    for (const QLabel* l : window->findChildren<QLabel*>())
        // The notice and the unseen line that has a screen reader say it are not the sheet.
        if (l->objectName() != QLatin1String("PrintNotice") && l->objectName() != QLatin1String("sansuVoice"))
            seen << l->objectName() + QLatin1Char('=') + l->text();
    for (const QLineEdit* b : window->findChildren<QLineEdit*>())
        seen << b->objectName() + QLatin1Char('=') + b->text();
    return seen;
}

TEST_F(WorksheetPrintTest, BeforeTheFirstStartASheetIsDrawnForThePageAloneAndTheWindowStaysAsItWas)
{
    for (const DrillEntry* entry : DrillCatalogue()) {
        SCOPED_TRACE(entry->form().toStdString());
        auto* f = open<DrillForm>(entry->form());
        ASSERT_NE(f, nullptr);
        if (entry->hasLevel())
            click(f, QStringLiteral("Option7"));
        const QStringList before = Shown(f);
        const std::optional<DrawPosition> source = clock.position();
        ASSERT_EQ(printOne(f), PrintOutcome::Printed);
        EXPECT_EQ(Shown(f), before);
        EXPECT_FALSE(f->started());
        EXPECT_FALSE(f->sheetModel()->sheet().started);
        EXPECT_EQ(clock.position(), source) << "the page drew from the windows' random source";
        const QString page = PdfPageText(printed(), 1);
        const QString number = NumberOn(page);
        if (entry->hasLevel()) {
            EXPECT_TRUE(number.startsWith(QStringLiteral("%1-3-").arg(DrillNumber(entry->model.form))))
                << "at the level chosen";
        }
        QString missing;
        const Sheet drawn = DrawnFrom(*entry, number);
        EXPECT_FALSE(ShownNumbers(drawn, WorksheetHintsFor(entry->model.form)).isEmpty());
        EXPECT_TRUE(InOrder(ShownNumbers(drawn, WorksheetHintsFor(entry->model.form)), NumbersIn(page), &missing)) << missing.toStdString();
        program.registry().closeAll();
        settle();
    }
}

TEST_F(WorksheetPrintTest, ThePageCarriesTheHeaderBoxesAndAfterGradeTheScoreTheTimeAndTheCorrections)
{
    auto* f = open<DrillForm>(QStringLiteral("Form6"));
    ASSERT_NE(f, nullptr);
    type(f, QStringLiteral("Text11(0)"), QStringLiteral("11"));
    type(f, QStringLiteral("Text11(1)"), QStringLiteral("23"));
    type(f, QStringLiteral("Text11(2)"), QStringLiteral("さとう じろう"));
    click(f, QStringLiteral("Command1"));
    for (int i = 0; i < 47; ++i)
        f->tick();
    const Sheet sheet = f->sheetModel()->sheet();
    f->answerBox(0, 1)->setText(Q(sheet.problems[0].answers[1].expected)); // one part right, the rest wrong
    click(f, QStringLiteral("Command3"));
    ASSERT_EQ(printOne(f), PrintOutcome::Printed);
    const QString page = PdfPageText(printed(), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("さとう じろう")));
    EXPECT_TRUE(page.contains(QStringLiteral("11 月 23 日")));
    EXPECT_TRUE(page.contains(QStringLiteral("0てん／100てん"))) << "the score as the window shows it";
    EXPECT_TRUE(page.contains(QStringLiteral("47"))) << "the time";
    QString missing;
    EXPECT_TRUE(InOrder(ExpectedNumbers(f->sheetModel()->sheet()), NumbersIn(page), &missing)) << "the corrections miss " << missing.toStdString();
    const QImage image = PdfPageImage(printed(), 1, 50, true);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixelColor(x, y).red() > image.pixelColor(x, y).green() + 100 ? 1 : 0;
    EXPECT_GT(red, 50) << "the corrections are red";
}

TEST_F(WorksheetPrintTest, TheBoardPrintsTheQuestionsOfTheBoxesPosedSinceStart)
{
    auto* f = open<DrillForm>(QStringLiteral("Form16"));
    ASSERT_NE(f, nullptr);
    click(f, QStringLiteral("Command1"));
    // Nothing posed yet: ten questions, one of each row, drawn for the page.
    ASSERT_EQ(printOne(f), PrintOutcome::Printed);
    QString page = PdfPageText(printed(), 1);
    const Sheet ten = DrawnFrom(*FindDrill(QStringLiteral("Form16")), NumberOn(page));
    EXPECT_EQ(std::count_if(ten.problems.begin(), ten.problems.end(), [](const Problem& p) { return p.posed; }), 10);
    for (const Problem& p : ten.problems) {
        if (p.posed) {
            EXPECT_TRUE(page.contains(Q(p.title))) << Q(p.title).toStdString();
        }
    }

    for (const auto& [row, column] : {std::pair{2, 7}, std::pair{8, 0}})
        QTest::mouseClick(find<QLineEdit>(f, QStringLiteral("Text%1(%2)").arg(row + 1).arg(column)), Qt::LeftButton);
    ASSERT_EQ(printOne(f), PrintOutcome::Printed);
    page = PdfPageText(printed(), 1);
    const Sheet& posed = f->sheetModel()->sheet();
    int shown = 0;
    for (const Problem& p : posed.problems) {
        if (!p.posed)
            continue;
        ++shown;
        EXPECT_TRUE(page.contains(Q(p.title))) << Q(p.title).toStdString();
    }
    EXPECT_EQ(shown, 2);
    QString missing;
    EXPECT_TRUE(InOrder(ShownNumbers(posed, {}), NumbersIn(page), &missing)) << missing.toStdString();
    EXPECT_EQ(NumberOn(page), QStringLiteral("16")) << "boxes posed by clicks: no number draws them again";

    // Graded, a wrong box shows its correct answer in the window; the page
    // shows what the pupil wrote there, and the correct answer in red beside it.
    find<QLineEdit>(f, QStringLiteral("Text3(7)"))->setText(QStringLiteral("7777"));
    click(f, QStringLiteral("Command3"));
    ASSERT_NE(find<QLineEdit>(f, QStringLiteral("Text3(7)"))->text(), QStringLiteral("7777"));
    ASSERT_EQ(printOne(f), PrintOutcome::Printed);
    page = PdfPageText(printed(), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("7777")));
    EXPECT_TRUE(InOrder(ExpectedNumbers(f->sheetModel()->sheet()), NumbersIn(page), &missing)) << missing.toStdString();
}

// A window whose draws were mixed with another window's: its number names
// the drill and level alone, and draws nothing it did not draw.
TEST_F(WorksheetPrintTest, ASheetDrawnAmongAnotherWindowsDrawsCarriesNoSeed)
{
    auto* story = open<DrillForm>(QStringLiteral("Form13"));
    click(story, QStringLiteral("Command1"));
    open(QStringLiteral("Form6")); // opening a drill seeds the random source again
    click(story, QStringLiteral("Command3"));
    click(story, QStringLiteral("Command4")); // the second question, from the new seed
    ASSERT_EQ(printOne(story), PrintOutcome::Printed);
    const QString page = PdfPageText(printed(), 1);
    // A number carries a seed only when it draws the sheet again: the story's
    // second question drawn from the new seed is at times the very one the
    // first seed draws (a few questions to draw from), and then it may.
    const QString number = NumberOn(page);
    if (number != QLatin1String("13")) {
        EXPECT_TRUE(HoldsPosed(DrawnFrom(*FindDrill(QStringLiteral("Form13")), number), story->sheetModel()->sheet()))
            << number.toStdString() << " draws another sheet";
    }
    QString missing;
    EXPECT_TRUE(InOrder(ShownNumbers(story->sheetModel()->sheet(), {}), NumbersIn(page), &missing)) << missing.toStdString();
}

TEST_F(WorksheetPrintTest, WithoutAPrinterTheNoticeSaysSo)
{
    auto* f = open<DrillForm>(QStringLiteral("Form3"));
    click(f, QStringLiteral("Command1"));
    program.printService().setOpenPrinter([] { return std::unique_ptr<Printer>(); });
    EXPECT_EQ(print(f), PrintOutcome::NoPrinter);
    EXPECT_EQ(noticeOf(f), PrintOutcomeText(PrintOutcome::NoPrinter));
}

// Through the real print queues the tests made (tools/start_print_queue.sh):
// printed once the printer has finished the page (cups-pdf writes it as a
// file of one page), not printed when the printer fails, and sent, not
// printed, when the printer takes the job and never finishes it.
TEST_F(WorksheetPrintTest, TheNoticeSaysWhatThePrintQueuesPrinterDid)
{
    const QString queue = qEnvironmentVariable("SANSU_TEST_PRINT_QUEUE");
    if (queue.isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_PRINTER") == QLatin1String("1"))
            FAIL() << "SANSU_TEST_PRINT_QUEUE names no queue (tools/start_print_queue.sh makes one)";
        GTEST_SKIP() << "no print queue for the tests (SANSU_TEST_PRINT_QUEUE)";
    }
    const PrintQueueLock queues; // other test processes print through the same queues
    program.printService().setOpenPrinter(OpenDefaultPrinter);
    program.printService().setFollowWait(std::chrono::milliseconds(3000));
    auto* f = open<DrillForm>(QStringLiteral("Form4"));
    click(f, QStringLiteral("Command1"));
    const struct {
        const char* printer;
        PrintOutcome outcome;
    } cases[] = {{"", PrintOutcome::Printed}, {"-fails", PrintOutcome::Failed}, {"-silent", PrintOutcome::Sent}};
    for (const auto& c : cases) {
        const QString name = queue + QLatin1String(c.printer);
        SCOPED_TRACE(name.toStdString());
        const ScopedEnvironment destination("LPDEST", name.toLocal8Bit());
        const auto cancel = qScopeGuard([&] { QProcess::execute(QStringLiteral("cancel"), {"-a", name}); });
        const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
        EXPECT_EQ(print(f), c.outcome);
        EXPECT_EQ(noticeOf(f), PrintOutcomeText(c.outcome));
        if (c.outcome != PrintOutcome::Printed)
            continue;
        // cups-pdf converts the job in its own processes: its file, one page, at most 30 s later.
        QString pdf;
        ASSERT_TRUE(runUntil([&] { return !(pdf = NewestPdf(CupsPdfFolder(), since)).isEmpty() && PdfPageCount(pdf) == 1; },
                             30000));
    }
}

// A print server that takes the connection and never answers: the click
// returns with the notice that the page is on its way before the printer is
// even looked up (on the printing thread), and once the wait is over the
// notice says that the printer does not answer.
TEST_F(WorksheetPrintTest, APrintServerThatNeverAnswersIsToldOfAndHoldsNothingUp)
{
    SilentServer server;
    ASSERT_NE(server.port(), 0);
    const ScopedEnvironment cups("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(server.port()));
    program.printService().setOpenPrinter(OpenDefaultPrinter);
    program.printService().setAnswerWait(std::chrono::milliseconds(2000));
    auto* f = open<DrillForm>(QStringLiteral("Form11"));
    click(f, QStringLiteral("Command1"));
    QSignalSpy finished(&program.printService(), &PrintService::finished);
    click(f, QStringLiteral("Command5"));
    EXPECT_EQ(noticeOf(f), PrintingText());
    EXPECT_TRUE(f->stopwatchRunning());
    ASSERT_TRUE(runUntil([&] { return server.connections() > 0; }, 30000)) << "the lookup never reached the server";
    ASSERT_TRUE(runUntil([&] { return !finished.isEmpty(); }, 15000));
    EXPECT_EQ(finished.first().first().value<PrintOutcome>(), PrintOutcome::NoAnswer);
    EXPECT_EQ(noticeOf(f), PrintOutcomeText(PrintOutcome::NoAnswer));
    server.stop();
    EXPECT_TRUE(waitForPrinting());
}

// Where no file can be written whole (a full disk): the notice says the
// page was not printed, and no cut-off file stays behind.
class FullDiskWorksheetTest : public WorksheetPrintTest,
                              public ::testing::WithParamInterface<UnwritableFolder::Kind> {};

TEST_P(FullDiskWorksheetTest, TheNoticeSaysItFailedAndNoCutOffFileStays)
{
    UnwritableFolder folder(GetParam());
    if (!folder.unavailable().isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_MOUNT") == QLatin1String("1"))
            FAIL() << "no unwritable folder: " << folder.unavailable().toStdString();
        GTEST_SKIP() << "no unwritable folder: " << folder.unavailable().toStdString();
    }
    auto* f = open<DrillForm>(QStringLiteral("Form12")); // a page larger than the file size limit
    click(f, QStringLiteral("Command1"));
    const QStringList before = folder.entries();
    const QString pdf = folder.path() + QStringLiteral("/page.pdf");
    program.printService().setOpenPrinter([pdf] { return std::make_unique<QtPrinter>(PdfPrinter(pdf)); });
    EXPECT_EQ(print(f), PrintOutcome::Failed);
    EXPECT_EQ(noticeOf(f), PrintOutcomeText(PrintOutcome::Failed));
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Folders, FullDiskWorksheetTest,
                         ::testing::ValuesIn(UnwritableFolder::kKinds),
                         [](const auto& info) { return std::string(UnwritableFolder::nameOf(info.param)); });

} // namespace
} // namespace sansu::test
