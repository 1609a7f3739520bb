// The printed page: recorded on screen as drawing commands and drawn onto the
// printer's page, so that the sheet looks like the window (background picture
// included), stays a small file and keeps its letters as text. Checked by
// rasterising the PDFs that come out: from the drawing directly, and through a
// real CUPS queue made for the tests.
#include "support/print_queue_lock.h"
#include "support/printed_sheet.h"
#include "support/program_fixture.h"
#include "support/scoped_environment.h"

#include "printer/page_recording.h"
#include "shell/notice.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>
#include <algorithm>
#include <mutex>

namespace sansu::test {
namespace {

// Detail enough for text and for the page's thin lines.
constexpr double kSheetDpi = 100;

using PagePrinterTest = ProgramFixture;

void ExpectSheetShowsWindow(const QString& pdf, QWidget* page, int sheetNumber = 1)
{
    const QImage sheet = RasteriseSheet(pdf, kSheetDpi, sheetNumber);
    ASSERT_FALSE(sheet.isNull()) << "pdftoppm could not read " << pdf.toStdString();
    const SheetLikeness like = CompareSheet(sheet, page->grab().toImage());
    EXPECT_GT(like.sheetWidth, 0.85) << "the page spans the sheet's width";
    EXPECT_LT(like.aspectError, 0.02) << "the page keeps its proportions";
    EXPECT_LT(like.differing, 0.04) << "the sheet shows what the window shows";
}

TEST_F(PagePrinterTest, TheSheetLooksLikeTheWindow)
{
    for (const char* name : {"Form1", "Form2", "Form18"}) {
        SCOPED_TRACE(name);
        QWidget* page = open(name);
        settle();
        const QString pdf = printedFolder() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(name));
        ASSERT_TRUE(PrintPages({RecordPage(page)}, *PdfPrinter(pdf)).ok);
        ExpectSheetShowsWindow(pdf, page);
    }
}

// Pages recorded one after the other are one document with a sheet for each,
// in their order, each as its window shows it.
TEST_F(PagePrinterTest, SeveralPagesAreOneDocumentWithASheetForEach)
{
    std::vector<QWidget*> windows;
    std::vector<PageRecording> pages;
    for (const char* name : {"Form2", "Form18", "Form1"}) {
        windows.push_back(open(name));
        settle();
        pages.push_back(RecordPage(windows.back()));
    }
    const QString pdf = printedFolder() + QStringLiteral("/document.pdf");
    ASSERT_TRUE(PrintPages(pages, *PdfPrinter(pdf)).ok);
    ASSERT_EQ(SheetCount(pdf), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(windows[i]->objectName().toStdString());
        ExpectSheetShowsWindow(pdf, windows[i], i + 1);
    }
}

TEST_F(PagePrinterTest, AMenuPageIsASmallFileWhoseLettersStayText)
{
    QWidget* form1 = open("Form1");
    settle();
    const QString pdf = printedFolder() + QStringLiteral("/Form1.pdf");
    ASSERT_TRUE(PrintPages({RecordPage(form1)}, *PdfPrinter(pdf)).ok);
    EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024);
    const QString text = SheetText(pdf);
    for (const char* words : {"パソコン算数ルーム", "倍数、約数", "つぎへ", "印刷"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << " is not text on the sheet";
}

// Messages the toolkit gives while it lives (on any thread).
class CaughtMessages {
public:
    CaughtMessages()
    {
        caught_ = &messages_;
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            const std::lock_guard lock(mutex_);
            caught_->append(text);
        });
    }
    ~CaughtMessages()
    {
        qInstallMessageHandler(previous_);
        caught_ = nullptr;
    }
    CaughtMessages(const CaughtMessages&) = delete;
    CaughtMessages& operator=(const CaughtMessages&) = delete;
    QStringList all() const
    {
        const std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    QStringList messages_;
    QtMessageHandler previous_ = nullptr;
    static inline QStringList* caught_ = nullptr;
    static inline std::mutex mutex_;
};

// Recording and printing a page, pictures and all, says nothing on the way
// (no painter ended that was never begun).
TEST_F(PagePrinterTest, PrintingAPageGivesNoMessages)
{
    for (const char* name : {"Form1", "Form2", "Form18"}) {
        SCOPED_TRACE(name);
        QWidget* page = open(name);
        settle();
        const CaughtMessages messages;
        const QString pdf = printedFolder() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(name));
        EXPECT_TRUE(PrintPages({RecordPage(page)}, *PdfPrinter(pdf)).ok);
        EXPECT_EQ(messages.all(), QStringList());
    }
}

// The recording of the page drawn at the page's own size.
QImage Redrawn(QWidget* page)
{
    QImage drawn(page->size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    DrawRecording(RecordPage(page), painter);
    return drawn;
}

QLabel* Picture(QWidget* parent, QColor colour, const QRect& at)
{
    QImage pixels(at.size(), QImage::Format_RGB32);
    pixels.fill(colour);
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap::fromImage(pixels));
    picture->setScaledContents(true);
    picture->setGeometry(at);
    return picture;
}

TEST_F(PagePrinterTest, PicturesAreRecordedApartAndKeepTheirPlaceAmongTheControls)
{
    QWidget page;
    page.resize(200, 150);
    page.setAutoFillBackground(true);
    QPalette yellow = page.palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    page.setPalette(yellow);
    Picture(&page, Qt::red, QRect(20, 20, 80, 80));
    // A box above the picture hides part of it.
    auto* cover = new QLabel(&page);
    cover->setAutoFillBackground(true);
    QPalette blue = cover->palette();
    blue.setColor(QPalette::Window, Qt::blue);
    cover->setPalette(blue);
    cover->setGeometry(60, 60, 80, 40);
    // A picture that reaches past its frame shows only what lies inside it.
    auto* frame = new QFrame(&page);
    frame->setGeometry(120, 10, 60, 60);
    Picture(frame, Qt::green, QRect(30, 30, 60, 60));
    // A hidden picture is not on the page.
    Picture(&page, Qt::black, QRect(0, 110, 40, 40))->hide();
    page.show();
    settle();

    const PageRecording recording = RecordPage(&page);
    const auto pictures = std::count_if(recording.layers.begin(), recording.layers.end(),
                                        [](const PageLayer& l) { return !l.picture.isNull(); });
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(VisiblyDiffering(Redrawn(&page), page.grab().toImage()), 0.0);
}

// A notice shown on a page speaks of the page and is not part of it: it is
// left out of the recording, on a page drawn whole as on one drawn control
// by control around its pictures.
TEST_F(PagePrinterTest, ANoticeOnThePageIsNotRecorded)
{
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "with a picture" : "without a picture");
        QWidget page;
        page.resize(240, 150);
        page.setAutoFillBackground(true);
        QPalette yellow = page.palette();
        yellow.setColor(QPalette::Window, Qt::yellow);
        page.setPalette(yellow);
        auto* button = new QLabel(QStringLiteral("いんさつ"), &page);
        button->setGeometry(10, 10, 80, 20);
        if (withPicture)
            Picture(&page, Qt::red, QRect(150, 60, 80, 80));
        page.show();
        settle();
        const QImage without = page.grab().toImage();
        Notice::showBelow(button, Notice::Kind::Printing, PrintOutcomeText(PrintOutcome::Printed));
        settle();
        ASSERT_GT(VisiblyDiffering(page.grab().toImage(), without), 0.0) << "no notice is shown";
        EXPECT_EQ(VisiblyDiffering(Redrawn(&page), without), 0.0);
    }
}

// Where cups-pdf writes the jobs of this user ("Out" in its settings).
QString CupsPdfOutput()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!conf.atEnd()) {
            const QString line = QString::fromUtf8(conf.readLine()).trimmed();
            if (line.startsWith(QLatin1String("Out ")))
                out = line.mid(4).trimmed();
        }
    }
    out.replace(QLatin1String("${HOME}"), QDir::homePath());
    out.replace(QLatin1String("${USER}"), qEnvironmentVariable("USER", QStringLiteral("root")));
    return out;
}

// The newest PDF of a job whose title starts with `title` (cups-pdf names
// its files after the job title, keeping ASCII letters) that was not there
// (or was older) before. Other tests may print other pages meanwhile.
QString NewPdf(const QString& folder, const QString& title, const QDateTime& since, const QStringList& before)
{
    QString newest;
    QDateTime newestTime;
    for (const QFileInfo& f : QDir(folder).entryInfoList({title + "*.pdf"}, QDir::Files)) {
        const QDateTime t = f.lastModified();
        if ((before.contains(f.fileName()) && t < since) || (newestTime.isValid() && t <= newestTime))
            continue;
        newest = f.filePath();
        newestTime = t;
    }
    return newest;
}

// The print button through a real CUPS queue: only the queue the test set-up
// made for the tests (tools/start_print_queue.sh), never the machine's own
// default printer.
TEST_F(PagePrinterTest, ThePrintButtonSendsThePageThroughTheTestQueue)
{
    const QByteArray queue = qgetenv("SANSU_TEST_PRINT_QUEUE");
    if (queue.isEmpty()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_PRINTER") == QLatin1String("1"))
            FAIL() << "SANSU_TEST_PRINT_QUEUE names no queue (tools/start_print_queue.sh makes one)";
        GTEST_SKIP() << "no print queue for the tests (SANSU_TEST_PRINT_QUEUE)";
    }
    const PrintQueueLock queues; // other test processes print through the same queues
    const ScopedEnvironment destination("LPDEST", queue);
    program.printService().setOpenPrinter(OpenDefaultPrinter);
    const QString folder = CupsPdfOutput();
    const QStringList before = QDir(folder).entryList({"*.pdf"}, QDir::Files);
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);

    QWidget* form1 = open("Form1");
    settle();
    QSignalSpy finished(&program.printService(), &PrintService::finished);
    click(form1, "Command2");
    ASSERT_TRUE(runUntil([&] { return !finished.isEmpty(); }, 60000));
    EXPECT_EQ(finished.first().first().value<PrintOutcome>(), PrintOutcome::Printed);

    // CUPS converts the job in its own processes; wait for the file, at most 30 s.
    QString pdf;
    qint64 lastSize = -1;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        pdf = NewPdf(folder, QStringLiteral("Tolva"), since, before); // Form1's caption
        const qint64 size = pdf.isEmpty() ? -1 : QFileInfo(pdf).size();
        if (size > 0 && size == lastSize)
            break; // written completely
        lastSize = size;
        QThread::msleep(250);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "no new PDF in " << folder.toStdString() << " after 30 s";
    Notice::dismiss(form1, Notice::Kind::Printing); // shown after the page was recorded
    ExpectSheetShowsWindow(pdf, form1);
}

} // namespace
} // namespace sansu::test
