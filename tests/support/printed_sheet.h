#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace sansu::test {

// A sheet of a PDF (the first unless told, counted from 1) as an image at
// `dpi`, by poppler's pdftoppm.
QImage RasteriseSheet(const QString& pdf, double dpi, int sheet = 1);
// The text of a PDF (of its sheet `sheet`, counted from 1; 0 for all), by
// poppler's pdftotext: found only where letters are letters, not pixels of a
// picture.
QString SheetText(const QString& pdf, int sheet = 0);
// How many sheets a PDF has, by poppler's pdfinfo; 0 when it cannot be read.
int SheetCount(const QString& pdf);

// How a printed sheet compares with the window it shows.
struct SheetLikeness {
    double sheetWidth = 0; // share of the sheet's width the page spans
    double aspectError = 0; // the page's proportions on the sheet against the window's
    double differing = 1;   // share of the window's area whose colour differs visibly on the sheet
};

// The share of the pixels of two images of the same size whose colours differ
// visibly (by more than 48 in any channel); 1 when their sizes differ.
double VisiblyDiffering(const QImage& a, const QImage& b);

// Finds the page on the sheet (everything not white, against the same in the
// window's own picture) and compares it with the window, area by area.
SheetLikeness CompareSheet(const QImage& sheet, const QImage& window);

} // namespace sansu::test
