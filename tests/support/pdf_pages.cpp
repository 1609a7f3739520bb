/*
 * Gets page counts, text, images, word boxes and fonts out of a PDF by running poppler's command
 * line tools and parsing what they write. The readers share one runner, which yields nothing
 * unless the tool ends normally with code 0. They turn that into 0, an empty text, a null image or
 * an empty list, so a failed tool looks like a PDF without content. The number and order helpers
 * work on plain text and lists, whatever their source.
 */
#include "support/pdf_pages.h"

#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <optional>

namespace sansu::test {
namespace {

// What the tool writes; nothing when it fails.
std::optional<QByteArray> Run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    // A tool that cannot be started ends here too, as waitForFinished is then false. The exit code
    // means something only after a normal exit, so the status is asked first.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

QStringList PageRange(int page) { return {"-f", QString::number(page), "-l", QString::number(page)}; }

} // namespace

int PdfPageCount(const QString& pdf)
{
    for (const QByteArray& line : Run(QStringLiteral("pdfinfo"), {pdf}).value_or(QByteArray()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

QString PdfPageText(const QString& pdf, int page)
{
    return QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), PageRange(page) + QStringList{"-raw", pdf, "-"}).value_or(QByteArray()));
}

QImage PdfPageImage(const QString& pdf, int page, int dpi, bool colour)
{
    QTemporaryDir dir;
    QStringList arguments = PageRange(page) + QStringList{"-r", QString::number(dpi), "-singlefile"};
    // Grey pages as plain pixels (PGM), which are quicker to write and read.
    arguments << (colour ? QStringLiteral("-png") : QStringLiteral("-gray"));
    // The tool adds .png or .pgm to this name itself, and -singlefile keeps it from adding a page
    // number; the reader below counts on both.
    arguments << pdf << dir.filePath(QStringLiteral("page"));
    if (!dir.isValid() || !Run(QStringLiteral("pdftoppm"), arguments))
        return {};
    // A sheet at 600 dpi is larger than the toolkit reads by default.
    QImageReader reader(dir.filePath(colour ? QStringLiteral("page.png") : QStringLiteral("page.pgm")));
    // The limit is in megabytes: an A4 page at 600 dpi is about 4960 by 7016 pixels, some 133 MB
    // at four bytes each.
    reader.setAllocationLimit(1024);
    const QImage image = reader.read();
    return colour ? image.convertToFormat(QImage::Format_RGB32) : image.convertToFormat(QImage::Format_Grayscale8);
}

std::vector<PdfWord> PdfPageWords(const QString& pdf, int page)
{
    std::vector<PdfWord> words;
    QXmlStreamReader xml(
        Run(QStringLiteral("pdftotext"), PageRange(page) + QStringList{"-bbox", pdf, "-"}).value_or(QByteArray()));
    // Empty or broken XML sets the reader's error, which also counts as the end; words read before
    // it are kept.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const auto a = xml.attributes();
        const QPointF from(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
        const QPointF to(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
        // readElementText moves the reader on to the closing tag, so the attributes are taken
        // before it.
        words.push_back({xml.readElementText(), QRectF(from, to)});
    }
    return words;
}

std::vector<PdfFont> PdfFonts(const QString& pdf)
{
    std::vector<PdfFont> fonts;
    const QList<QByteArray> lines = Run(QStringLiteral("pdffonts"), {pdf}).value_or(QByteArray()).split('\n');
    // The first two lines are the column headings and the dashes under them.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = QString::fromUtf8(lines[i]).split(u' ', Qt::SkipEmptyParts);
        // name, type (one or two words), encoding, emb, sub, uni, object, generation
        if (fields.size() >= 7)
            fonts.push_back({fields.front(), fields[fields.size() - 5] == QLatin1String("yes")});
    }
    return fonts;
}

QStringList NumbersIn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
    QStringList numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured();
    return numbers;
}

bool InOrder(const QStringList& wanted, const QStringList& in, QString* missing)
{
    // The position only moves forward, so an item of `in` serves once: 1, 1 needs two 1s, and 3, 1
    // against 1, 3 stops at the 1.
    qsizetype at = 0;
    for (const QString& w : wanted) {
        while (at < in.size() && in[at] != w)
            ++at;
        if (at == in.size()) {
            if (missing)
                *missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

} // namespace sansu::test
