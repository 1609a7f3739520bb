#pragma once

#include "printer/worksheet/worksheet.h"
#include "printer/worksheet/worksheet_problem.h"

#include <QRectF>

namespace sansu {

// A problem laid out on paper: its lines within a width, ready to draw.
struct ProblemBlock {
    // Where each line stands: at the left, at the right, or at the right of
    // the line before it (an answer beside the end of a sentence).
    enum class Place { Left, Right, BesideLast };
    std::vector<Line> lines;
    std::vector<Place> places;
    double width = 0;
    double height = 0;
    bool broken = false; // a formula too wide for one line, broken into lines
};

// Lays a problem out within `width`: a formula on one line, a sentence in as
// many lines as it takes with its answer at the right after it. `label`
// names it on the page ("(3)"); `room` is what each box has room for.
ProblemBlock LayOutProblem(const Problem& problem, const QString& label, const QString& room, Filling filling,
                           const WorksheetHints& hints, const Look& look, const WorksheetInk& ink, double width);
void DrawProblem(const ProblemBlock& block, QPointF at, double width, WorksheetInk& ink, const Look& look);

// Lays out the sheet's sections top to bottom in `area`: each heading, then
// its problems in rows of as many columns as the window has (fewer where a
// problem would not fit), problems posed only; the picture after the first
// heading. Returns the height it takes; draws only when the ink draws.
double LayOutRows(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area);

// Words in the given type, broken into lines no wider than `width`, drawn
// from `top`; returns the height they take.
double DrawWords(const QString& words, const Type& type, QPointF top, double width, WorksheetInk& ink,
                 const Look& look);

} // namespace sansu
