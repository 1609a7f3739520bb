#pragma once

#include "kernel/random_source.h"

#include <random>

namespace sansu::test {

// Draws from a fixed seed, so that a failure names a sheet that can be drawn again.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed)
        : engine_(seed)
    {
    }
    void seedFromClock() override {}
    float nextUnit() override { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

private:
    std::mt19937 engine_;
};

} // namespace sansu::test
