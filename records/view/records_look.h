#pragma once

#include "records/records_view.h"

#include <QColor>
#include <QFont>
#include <functional>
#include <vector>

namespace sansu {

// The faces and sizes the records window draws its texts in.
QFont RecordsHeadingFont();  // the pupil's name
QFont RecordsTableFont();    // the table's cells
QFont RecordsHeaderFont();   // the table's headings
QFont RecordsTextFont();     // the note below the table, the charts' titles
QFont RecordsCaptionFont();  // the caption above the charts
QFont RecordsButtonFont();   // とじる, いんさつ
QFont ChartLabelFont();      // the days and values along a chart's edges, the stamp card's days
QFont StampedDayFont();      // a day of the stamp card with its stamp
// The look of the window's buttons (とじる, いんさつ, the stamp card's months), with
// `vertical` and `horizontal` pixels of room round their captions, in the
// colours shown now: a ring two pixels deep while one has the focus.
QString RecordsButtonStyle(int vertical = 4, int horizontal = 18);
// The look of the window's tables in the colours shown now.
QString RecordsTableStyle(QRgb gridline = 0xC0C0C0);
// The teacher's class grid: the records tables' look, with the pupils' names
// in the rows' headings (the chosen one as a chosen row).
QString ClassGridStyle();

// Most of what a first opening of the records window costs beyond opening
// it again is rendering the glyphs of its texts (the drills' titles, the
// figures, the headings) in faces and sizes no other window draws. These
// are the characters it draws in each of its fonts.
struct PreparedText {
    QFont font;
    QString characters;
};
std::vector<PreparedText> RecordsTextsToPrepare(const std::vector<DrillInfo>& drills);

// Steps of a few milliseconds each that draw those characters in their
// fonts into an image nobody sees, so that the faces are loaded and the
// glyphs rendered ahead: for the moments the pupil spends at the menu. They
// need nothing of the records window's module.
std::vector<std::function<void()>> RecordsTextSteps(const std::vector<DrillInfo>& drills);

} // namespace sansu
