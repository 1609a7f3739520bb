/*
 * Supplies random draws from a Mersenne Twister seeded by the clock, and scales a unit draw to a
 * whole number. The constructor seeds at once, so a draw is valid without a separate seeding call.
 */
#include "kernel/random_source.h"

#include <chrono>
#include <cmath>

namespace sansu {

ClockRandomSource::ClockRandomSource() { seedFromClock(); }

void ClockRandomSource::seedFromClock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto ticks = static_cast<std::uint64_t>(now);
    // Both halves of the 64-bit tick count feed the seed.
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_ = std::mt19937(seq);
}

namespace {
float unitFromBits(std::uint32_t bits)
{
    // The top 24 bits give every float in [0, 1) with a step of 2^-24 exactly.
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}
} // namespace

float ClockRandomSource::nextUnit() { return unitFromBits(static_cast<std::uint32_t>(engine_())); }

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
