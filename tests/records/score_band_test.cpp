#include "records/score_band.h"

#include <gtest/gtest.h>

#include <set>

namespace sansu {
namespace {

// The bands' edges fall on whole shares: 3 of 4 is 75, 1 of 2 is 50, and a
// share a hair below an edge is below it.
TEST(ScoreBand, EdgesFallOnExactShares)
{
    const struct {
        int score, most, sheets;
        ScoreBand band;
    } cases[] = {
        {100, 100, 1, ScoreBand::Full}, {6, 6, 3, ScoreBand::Full},     {99, 100, 1, ScoreBand::High},
        {3, 4, 1, ScoreBand::High},     {74, 99, 1, ScoreBand::Middle}, {1, 2, 1, ScoreBand::Middle},
        {49, 99, 1, ScoreBand::Low},    {0, 100, 5, ScoreBand::Low},    {0, 0, 1, ScoreBand::Low},
        {100, 100, 0, ScoreBand::None}, {0, 0, 0, ScoreBand::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BandOf(c.score, c.most, c.sheets), c.band) << c.score << "/" << c.most << " of " << c.sheets;
}

// A black-and-white print tells the bands apart by their marks, a screen by
// their grounds; each says its band in the legend.
TEST(ScoreBand, EveryBandHasAMarkAGroundAndAWordOfItsOwn)
{
    std::set<QString> marks, legends;
    std::set<unsigned> grounds;
    for (const ScoreBand band : kScoreBands) {
        marks.insert(BandMark(band));
        legends.insert(BandLegend(band));
        grounds.insert(BandColour(band));
    }
    EXPECT_EQ(marks.size(), std::size(kScoreBands));
    EXPECT_EQ(legends.size(), std::size(kScoreBands));
    EXPECT_EQ(grounds.size(), std::size(kScoreBands));
}

} // namespace
} // namespace sansu
