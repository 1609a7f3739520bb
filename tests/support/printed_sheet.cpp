/*
 * Turns sheets of a PDF into images and text with poppler's tools, and measures how closely a
 * printed sheet matches the window it shows. The comparison finds the box of everything not white
 * in both pictures, works out from the two boxes where the whole window lies on the sheet, cuts
 * that part out and counts the pixels that differ. The pixel loops read rows as QRgb, so the
 * images they get must be 32-bit; RasteriseSheet returns its sheets that way.
 */
#include "support/printed_sheet.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

namespace sansu::test {
namespace {

// Pixels with all channels at 245 or more pass as white, so faint antialiasing does not widen the
// ink box.
bool NotWhite(QRgb c) { return qRed(c) < 245 || qGreen(c) < 245 || qBlue(c) < 245; }

// The smallest rectangle that holds everything not white.
QRect InkBox(const QImage& image)
{
    // The limits start inside out, so the first inked pixel sets all four; `right` still at -1
    // means a blank image, which gives an empty rectangle.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (NotWhite(row[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QImage RasteriseSheet(const QString& pdf, double dpi, int sheet)
{
    QTemporaryDir dir;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {"-png", "-r", QString::number(dpi), "-f", QString::number(sheet),
                                                "-l", QString::number(sheet),
                                                "-singlefile", pdf, dir.filePath(QStringLiteral("sheet"))});
    if (!dir.isValid() || !pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    // The image is read into memory here, before the temporary folder goes with its file.
    return QImage(dir.filePath(QStringLiteral("sheet.png"))).convertToFormat(QImage::Format_RGB32);
}

QString SheetText(const QString& pdf, int sheet)
{
    QStringList arguments{pdf, QStringLiteral("-")};
    if (sheet > 0)
        arguments = QStringList{"-f", QString::number(sheet), "-l", QString::number(sheet)} + arguments;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int SheetCount(const QString& pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(60000) || pdfinfo.exitCode() != 0)
        return 0;
    for (const QByteArray& line : pdfinfo.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

double VisiblyDiffering(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    // Two null images have equal sizes, so null is tested as well; this also keeps the division
    // below from meeting zero pixels.
    if (first.size() != second.size() || first.isNull())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            const int d = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                    std::abs(qBlue(p[x]) - qBlue(q[x]))});
            // The largest channel difference decides, not the sum: 48 in all three channels does
            // not count, 49 in one does.
            differing += d > 48 ? 1 : 0;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(first.width()) * first.height());
}

SheetLikeness CompareSheet(const QImage& sheet, const QImage& window)
{
    const QImage shown = window.convertToFormat(QImage::Format_RGB32);
    const QRect sheetBox = InkBox(sheet);
    const QRect windowBox = InkBox(shown);
    // A blank picture on either side gives the default result, whose `differing` of 1 means no
    // likeness.
    if (sheetBox.isEmpty() || windowBox.isEmpty())
        return {};
    // The window's white margins (a white page background) are white on paper too:
    // the scale comes from what is not white, the frame from the whole window.
    const double scale = static_cast<double>(sheetBox.width()) / windowBox.width();
    // If the window is 500 wide with ink 400 wide from x 20, and the sheet's ink is 800 wide from
    // x 150, the scale is 2: the page starts at 150 - 40 = 110 and is 1000 wide. The height uses
    // the same scale, so a stretched print shifts against the window instead of being fitted to
    // it.
    const QRectF page(sheetBox.left() - windowBox.left() * scale, sheetBox.top() - windowBox.top() * scale,
                      shown.width() * scale, shown.height() * scale);
    // Compared at a quarter of the window's size: the sheet's letters are
    // drawn by another rasteriser, with other hinting and antialiasing, but
    // every letter, line and picture still has to stand where the window shows
    // it, in its colour.
    const QSize coarse = shown.size() / 4;
    const QImage a = shown.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Where the frame reaches past the sheet, copy fills in zero pixels, which are black in RGB32
    // and so differ from a light window.
    const QImage b = sheet.copy(page.toAlignedRect()).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double windowAspect = static_cast<double>(windowBox.width()) / windowBox.height();
    const double sheetAspect = static_cast<double>(sheetBox.width()) / sheetBox.height();
    // Window ink of 400 by 200 has the aspect 2; printed as 800 by 410 it has about 1.951, an
    // error of about 0.024.
    return {.sheetWidth = static_cast<double>(sheetBox.width()) / sheet.width(),
            .aspectError = std::abs(sheetAspect / windowAspect - 1.0),
            .differing = VisiblyDiffering(a, b)};
}

} // namespace sansu::test
