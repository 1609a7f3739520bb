#pragma once

#include "kernel/random_source.h"
#include "sheet/sheet_model.h"

namespace sansu {

// The sheet a printed page shows, drawn from a position of the random source
// as the drill draws it: its model started there with `choice`, and, where
// the drill poses its problems on demand, the ones a page poses (every
// question of the story, one box of each row of the board), drawn on from
// the same position. Nothing is typed or graded on it. A drill without a
// model gives a sheet without problems.
Sheet DrawPageSheet(const ModelEntry& entry, const Choice& choice, DrawPosition at);

// Whether `drawn` has every problem `shown` has posed, each with the same
// pieces: then the number `drawn` was drawn from draws the sheet shown.
bool HoldsPosed(const Sheet& drawn, const Sheet& shown);

// `shown` with the problems it has not posed yet taken from `drawn` (the
// story's questions still to come, which the window will pose from the same
// draws), unanswered.
Sheet WithUnposedFrom(Sheet shown, const Sheet& drawn);

// `sheet` with nothing typed, no verdicts and no score.
Sheet Unanswered(Sheet sheet);

} // namespace sansu
