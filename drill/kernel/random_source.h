#pragma once

#include <cstdint>
#include <random>

namespace sansu {

// The program's one source of random draws. Every drill takes its draws from
// it; tests hand in a scripted source so that they choose the numbers drawn.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseeds from the clock; called whenever a drill window opens.
    virtual void seedFromClock() = 0;
    // A uniform single-precision value u with 0 <= u < 1 (24 bits of resolution).
    virtual float nextUnit() = 0;
};

class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    void seedFromClock() override;
    float nextUnit() override;

private:
    std::mt19937 engine_;
};

// A whole number from 0 to n - 1: one draw, multiplied by n in double
// precision and rounded down. n <= 0 gives 0 (and still consumes the draw).
int RandomInt(RandomSource& source, int n);

} // namespace sansu
