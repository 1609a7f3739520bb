// "印刷" on the menu pages: an image of the page goes to the printer,
// scaled to fit. Checked by rasterising the PDF that comes out, once from
// the rendering path directly and once through a real CUPS queue.
#include "support/program_fixture.h"

#include "shell/page_printer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace sansu::test {
namespace {

// What a printed sheet shows.
struct Ink {
    QRect box;               // the smallest rectangle that holds everything not white
    double filled = 0;       // share of that rectangle that is not white
    double pinkViolet = 0;   // share of it in the colour of the menu buttons
    double sheetWidth = 0;   // share of the sheet's width the rectangle spans
};

// The first page of a PDF as an image, by poppler's pdftoppm.
QImage Rasterise(const QString& pdf, const QString& workDir)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {"-png", "-r", "40", "-f", "1", "-l", "1", pdf, workDir + "/page"});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    const QStringList pages = QDir(workDir).entryList({"page*.png"}, QDir::Files, QDir::Name);
    return pages.isEmpty() ? QImage() : QImage(workDir + "/" + pages.first());
}

Ink Measure(const QImage& sheet)
{
    const QImage image = sheet.convertToFormat(QImage::Format_RGB32);
    auto notWhite = [](QColor c) { return c.red() < 250 || c.green() < 250 || c.blue() < 250; };
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (notWhite(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return {};
    qint64 ink = 0;
    qint64 buttons = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink += notWhite(c) ? 1 : 0;
            buttons += (c.red() > 220 && c.green() > 100 && c.green() < 160 && c.blue() > 220) ? 1 : 0;
        }
    }
    const double area = static_cast<double>(box.width()) * box.height();
    return {box, static_cast<double>(ink) / area, static_cast<double>(buttons) / area,
            static_cast<double>(box.width()) / image.width()};
}

// The sheet shows the whole page: across the paper's width, in the page's
// proportions, filled with the picture and showing the pink-violet buttons.
void ExpectPrintedPage(const Ink& ink, QSize page)
{
    EXPECT_GT(ink.sheetWidth, 0.85);
    const double aspect = static_cast<double>(page.width()) / page.height();
    EXPECT_NEAR(static_cast<double>(ink.box.width()) / ink.box.height(), aspect, 0.08);
    EXPECT_GT(ink.filled, 0.8);
    EXPECT_GT(ink.pinkViolet, 0.01);
}

using PagePrinterTest = ProgramFixture;

TEST_F(PagePrinterTest, RendersAnImageOfThePageScaledToTheSheet)
{
    for (const char* name : {"Form1", "Form2"}) {
        QWidget* page = open(name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("page.pdf"));
        ASSERT_TRUE(PrintPage(page, printer)) << name;
        const QImage image = Rasterise(dir.filePath("page.pdf"), dir.path());
        ASSERT_FALSE(image.isNull()) << "pdftoppm could not read the PDF of " << name;
        SCOPED_TRACE(name);
        ExpectPrintedPage(Measure(image), page->size());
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

TEST_F(PagePrinterTest, ThePrintButtonSendsTheMenuPageToTheDefaultPrinter)
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        if (qEnvironmentVariable("SANSU_REQUIRE_PRINTER") == QLatin1String("1"))
            FAIL() << "no default printer (tools/start_print_queue.sh sets one up)";
        GTEST_SKIP() << "no default printer configured";
    }
    const QString folder = CupsPdfOutput();
    const QStringList before = QDir(folder).entryList({"*.pdf"}, QDir::Files);
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);

    QWidget* form1 = open("Form1");
    click(form1, "Command2");
    EXPECT_TRUE(window("Form1")->isVisible());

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
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = Rasterise(pdf, dir.path());
    ASSERT_FALSE(image.isNull()) << "pdftoppm could not read " << pdf.toStdString();
    ExpectPrintedPage(Measure(image), form1->size());
}

} // namespace
} // namespace sansu::test
