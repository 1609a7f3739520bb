// The random source says where it stands, and a source set there draws the
// same from there on: what a printed sheet's number relies on.
#include "kernel/random_source.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace sansu {
namespace {

TEST(RandomPosition, ASourceSetWhereAnotherStoodDrawsTheSameFromThere)
{
    ClockRandomSource first;
    for (const int before : {0, 1, 37, 1000}) {
        first.seedFromClock();
        for (int i = 0; i < before; ++i)
            first.nextUnit();
        const std::optional<DrawPosition> at = first.position();
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(at->draws, static_cast<std::uint64_t>(before));
        EXPECT_GE(at->seed, 1u);
        EXPECT_LT(at->seed, ClockRandomSource::kSeeds);
        ClockRandomSource again(*at);
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(again.nextUnit(), first.nextUnit()) << "draw " << i << " after " << before;
        EXPECT_EQ(again.position(), first.position());
    }
}

TEST(RandomPosition, SeedsTakenFromTheClockDrawDifferently)
{
    std::set<std::uint32_t> seeds;
    std::set<std::vector<float>> draws;
    for (int i = 0; i < 20; ++i) {
        ClockRandomSource source;
        seeds.insert(source.position()->seed);
        draws.insert({source.nextUnit(), source.nextUnit(), source.nextUnit()});
    }
    // Twenty windows opened one after another, a microsecond or so apart.
    EXPECT_GE(seeds.size(), 19u);
    EXPECT_EQ(draws.size(), seeds.size());
}

} // namespace
} // namespace sansu
