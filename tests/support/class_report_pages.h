#pragma once

// Class reports as the tests make and read them: a class's summary from a
// table of cells or from a term of realistic sheets, and the grid's rows as
// the words of a PDF page give them.
#include "support/pdf_pages.h"

#include "records/class_summary.h"
#include "records/score_band.h"

#include <QImage>
#include <QSizeF>
#include <optional>
#include <vector>

namespace sansu::test {

// A cell of a class's summary: a pupil at one drill, level and operation.
struct SummaryCase {
    const char* pupil;
    const char* form;
    int level;
    const char* operation;
    int sheets, score, most;
};

// The summary of `pupils` (in that order, each practised on one day) and `cells`.
ClassSummary SummaryOf(const std::vector<const char*>& pupils, const std::vector<SummaryCase>& cells);

// A class of `pupils` pupils of 6年1組 over the days `from` to `to`, as the
// records file keeps and counts it: a few pupils who practise much, most
// some, one or two hardly; one with a long name.
ClassSummary RealisticClass(int pupils, const QDate& from, const QDate& to);

// A pupil's row of the grid as the page's words give it: the line of marks
// and best scores, left to right, and the line of sheet counts under it.
struct GridRowWords {
    QStringList scores, sheets;
    std::vector<PdfWord> marks; // where each mark stands, to read its cell's ground
};
// The row beside the word `name` (one of `words`); a line of the pupils'
// lines has no sheets line.
GridRowWords GridRowAt(const std::vector<PdfWord>& words, const PdfWord& name);
// The row of the first word `name`; nothing when the name is not on the page.
std::optional<GridRowWords> GridRowOn(const std::vector<PdfWord>& words, const QString& name);

// The ground under a mark: the band whose colour is nearest to the pixel
// just left of it, on `page` drawn at `dpi`; nothing when no band's is near.
std::optional<ScoreBand> GroundBand(const QImage& page, int dpi, const PdfWord& mark);

// The page sizes pdfinfo gives, in points.
std::vector<QSizeF> PageSizes(const QString& pdf);

} // namespace sansu::test
