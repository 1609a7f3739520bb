#pragma once

#include "printer/page_recording.h"
#include "printer/worksheet/worksheet_paper.h"
#include "records/view/stamp_month.h"

#include <QString>

namespace sansu {

// What a printed stamp card shows: whose it is, the month with its stamps,
// and what of the pupil's records could not be read (empty when all were).
struct StampCardPageInput {
    QString pupilShown; // the name as the records window shows it
    bool named = true;  // false for the pupil without a name ("（なまえなし）")
    StampMonth month;
    QString note;
    Paper paper = Paper::A4;
};

// The month's stamp card on one page, for paper: the pupil's name and the
// month large at the top, then the calendar filling the page, each day's
// box with its number in its corner and room beside it for a child to
// colour in or draw, and on each day practised a red stamp ring with
// "できた" in it. Black ink on white but for the stamps, vector lines, text
// in the program's faces and nothing below 12 points, drawn in reading
// order (each day's number, then its stamp's word). Recorded as the
// paper's area inside its margins, as a worksheet is, which the printer
// places on the paper.
PageRecording StampCardPage(const StampCardPageInput& input);

// The word in each stamp.
QString StampWord();

} // namespace sansu
