#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace sansu::test {

// Pages of a PDF file as poppler's tools read them (pages counted from 1).

int PdfPageCount(const QString& pdf);
// The page's text in the order it is drawn (pdftotext -raw): the order a
// screen reader and a copy of the text take.
QString PdfPageText(const QString& pdf, int page);
// The page as a grey image at `dpi` (pdftoppm), or in colour.
QImage PdfPageImage(const QString& pdf, int page, int dpi, bool colour = false);

// A word of the page and where it stands, in points (pdftotext -bbox): its
// box is as high as its type's size.
struct PdfWord {
    QString text;
    QRectF box;
};
std::vector<PdfWord> PdfPageWords(const QString& pdf, int page);

// The fonts a PDF uses, as pdffonts lists them: name and whether the file
// carries the font ("yes"/"no").
struct PdfFont {
    QString name;
    bool embedded = false;
};
std::vector<PdfFont> PdfFonts(const QString& pdf);

// The numbers of a text, in order ("1/3 と 12.5" gives 1, 3, 12.5).
QStringList NumbersIn(const QString& text);

// Whether `wanted` stands in `in` in its order, other items between allowed;
// `at` says where it stopped when it does not.
bool InOrder(const QStringList& wanted, const QStringList& in, QString* missing = nullptr);

} // namespace sansu::test
