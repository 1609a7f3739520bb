#pragma once

#include "frame/worksheet_printer.h"
#include "printer/worksheet/worksheet.h"

#include <QDate>
#include <QString>

namespace sansu {

// The worksheet of a drill window's sheet as it stands: its problems in
// their boxes' state, the score, the time and the corrections once graded;
// the name and date from the header boxes, or else the signed-in pupil's
// name and `today`. Before the first Start, a sheet at the chosen level is
// drawn for the page alone (the window stays as it is), and so is one of
// the board when it has posed nothing. The page's number draws its sheet
// again when the draws since the last Start can (the number is checked by
// drawing it); else it names the drill and level alone. The story's
// questions still to come are those the same draws will pose.
WorksheetInput WorksheetOfWindow(const WindowSheet& window, const QString& pupil, const QDate& today, Paper paper);

} // namespace sansu
