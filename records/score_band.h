#pragma once

#include <QString>

namespace sansu {

// How well a pupil did at a drill over a period, as the teacher's grid and
// its printed report colour a cell: by the best sheet's share of what it
// could score. Every band has a colour and a mark of its own, so that a page
// printed in black and white still tells the bands apart.
enum class ScoreBand {
    Full,   // 100 てん
    High,   // 75 or more
    Middle, // 50 or more
    Low,    // under 50
    None,   // no sheet in the period
};

inline constexpr ScoreBand kScoreBands[] = {ScoreBand::Full, ScoreBand::High, ScoreBand::Middle, ScoreBand::Low,
                                            ScoreBand::None};

// The band of a best sheet that scored `score` of `most` among `sheets`
// sheets. A sheet that could score nothing (most 0) is in the lowest band
// of the sheets there are, never a division by nothing.
ScoreBand BandOf(int score, int most, int sheets);

// The cell's ground as 0xRRGGBB (light, under dark text; the records
// library draws nothing) and its mark (one character).
unsigned BandColour(ScoreBand band);
QString BandMark(ScoreBand band);
// The legend's words for the band ("100てん", "75てん いじょう", …).
QString BandLegend(ScoreBand band);

} // namespace sansu
