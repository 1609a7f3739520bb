#pragma once

#include "printer/page_recording.h"
#include "printer/worksheet/worksheet_paper.h"
#include "printer/worksheet/worksheet_problem.h"
#include "printer/worksheet/worksheet_hints.h"
#include "sheet/sheet.h"

#include <QPicture>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace sansu {

// A picture a worksheet carries (the figures its problems refer to, a
// story's scene): painted in black lines into a rectangle of the painter's
// units, of the shape `size` (in points, the size it is printed at).
struct WorksheetPicture {
    std::function<void(QPainter&, const QRectF&)> paint{};
    QSizeF size{};
    explicit operator bool() const { return static_cast<bool>(paint); }
};

// Everything a printed worksheet shows: the sheet (its problems, what was
// typed, the verdicts and the score), and the header a paper sheet has.
struct WorksheetInput {
    Sheet sheet{};
    WorksheetHints hints{};
    QString title{};  // the drill's topic as the menu shows it
    QString choice{}; // the level or the operation it was drawn at ("レベル 2")
    QString name{};   // the pupil's name; empty: a line to write it on
    QString month{};  // empty: room to write it in
    QString day{};
    QString number{}; // the sheet's number
    Filling filling = Filling::Typed;
    QString score{};   // after Grade: the score as the window shows it
    QString seconds{}; // after Grade: the stopwatch's count
    Paper paper = Paper::A4;
    WorksheetPicture picture{};
    // The number on the page of its first problem ("(13)" on a page that
    // goes on from one of twelve), and which page of how many it is.
    int firstLabel = 1;
    int page = 1;
    int pages = 1;
};

// Draws the worksheet (or, with the Key filling, its answer key: the same
// layout with the expected answers in its boxes, marked こたえ) on one page,
// as large as its problems allow. The page is recorded as drawing commands,
// the size of the paper's area inside its margins (InkArea), which a
// printer places in the area it prints on (WorksheetPageLayout: the paper
// with its margins).
PageRecording DrawWorksheet(const WorksheetInput& input);

// The worksheet on as many pages as its problems need: one, unless even
// at their smallest they do not fit on it (a board with many boxes posed),
// when they go on, problem by problem, on the pages after it, each with
// the header and its page's number.
std::vector<PageRecording> DrawWorksheetPages(const WorksheetInput& input);

// The header: the title, the name and date, the choice, the number, the
// score and the time (the key: こたえ). Returns its height.
double DrawWorksheetHeader(const WorksheetInput& input, WorksheetInk& ink, const QRectF& area);

} // namespace sansu
