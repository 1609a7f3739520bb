#pragma once

#include "kernel/random_source.h"

#include <deque>
#include <initializer_list>

namespace sansu::test {

// A random source that returns the draws a test scripts. Push the whole
// number RandomInt(n) should give; a draw beyond the script counts as an
// overrun and returns 0.
class ScriptedRandom final : public RandomSource {
public:
    void seedFromClock() override { ++seeds; }
    float nextUnit() override;

    // RandomInt(n) will give k (0 <= k < n).
    ScriptedRandom& push(int k, int n);
    // RandomInt(n) + 1 will give each value in turn.
    ScriptedRandom& pushOneBased(std::initializer_list<int> values, int n);
    ScriptedRandom& pushUnit(float u);
    // Draws beyond the script give u instead of 0 (and still count as
    // overruns): u just below 1 makes every RandomInt(n) give its largest value.
    void fillWith(float u) { fill_ = u; }

    std::size_t remaining() const { return draws_.size(); }

    int seeds = 0;
    int overruns = 0;
    int consumed = 0;

private:
    std::deque<float> draws_;
    float fill_ = 0.0f;
};

} // namespace sansu::test
