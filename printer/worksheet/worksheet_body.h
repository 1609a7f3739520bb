#pragma once

#include "printer/worksheet/worksheet.h"

namespace sansu {

// The problems' part of a page in `area`, laid out as the drill's hints say;
// returns the height it takes (more than the area's: it does not fit).
// Draws only when the ink draws.
double DrawWorksheetBody(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area);

// The layouts of their own, for the drills the rows do not show well.
double DrawChains(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area);
double DrawHundredSquare(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area);

// The picture centred at the top of `area`, at its size or smaller to fit
// `area`'s width; returns the height it takes.
double DrawPicture(const WorksheetPicture& picture, WorksheetInk& ink, const QRectF& area);

} // namespace sansu
