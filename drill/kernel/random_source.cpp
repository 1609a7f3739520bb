#include "kernel/random_source.h"

#include <chrono>
#include <cmath>

namespace sansu {

ClockRandomSource::ClockRandomSource() { seedFromClock(); }

ClockRandomSource::ClockRandomSource(DrawPosition at)
{
    seed(at.seed);
    engine_.discard(at.draws);
    draws_ = at.draws;
}

std::uint32_t ClockRandomSource::ClockSeed()
{
    // The clock's nanoseconds, mixed (splitmix64) so that windows opened a
    // moment apart take seeds far apart, then brought into the seeds' range.
    auto x = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return 1 + static_cast<std::uint32_t>(x % (kSeeds - 1));
}

void ClockRandomSource::seedFromClock() { seed(ClockSeed()); }

void ClockRandomSource::seed(std::uint32_t seed)
{
    std::seed_seq seq{seed};
    engine_ = std::mt19937(seq);
    seed_ = seed;
    draws_ = 0;
}

namespace {
float unitFromBits(std::uint32_t bits)
{
    // The top 24 bits give every float in [0, 1) with a step of 2^-24 exactly.
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}
} // namespace

float ClockRandomSource::nextUnit()
{
    ++draws_;
    return unitFromBits(static_cast<std::uint32_t>(engine_()));
}

int RandomInt(RandomSource& source, int n)
{
    // Drawn before n is checked, so the sequence advances by one even when n <= 0.
    const double u = source.nextUnit();
    if (n <= 0 || !(u >= 0.0) || u >= 1.0)
        return 0;
    // With n = 99, u = 0.5 gives 49.5 and so 49; u stays below 1, so n itself is not reached.
    return static_cast<int>(std::floor(u * static_cast<double>(n)));
}

} // namespace sansu
