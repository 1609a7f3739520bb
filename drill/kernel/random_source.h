#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace sansu {

// Where a random source stands in its sequence: the seed it was last seeded
// with and how many draws it has given since. A source set to the same seed
// and moved on by the same draws gives the same draws again, which is how a
// printed sheet's number draws the sheet once more.
struct DrawPosition {
    std::uint32_t seed = 0;
    std::uint64_t draws = 0;
    friend bool operator==(const DrawPosition&, const DrawPosition&) = default;
};

// The program's one source of random draws. Every drill takes its draws from
// it; tests hand in a scripted source so that they choose the numbers drawn.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseeds from the clock; called whenever a drill window opens.
    virtual void seedFromClock() = 0;
    // A uniform single-precision value u with 0 <= u < 1 (24 bits of resolution).
    virtual float nextUnit() = 0;
    // Where the source stands, for a source that can be set there again;
    // nothing for one that cannot (a scripted one).
    virtual std::optional<DrawPosition> position() const { return std::nullopt; }
};

class ClockRandomSource final : public RandomSource {
public:
    // Seeds are whole numbers from 1 to kSeeds - 1: few enough digits to be
    // written on a sheet and typed again, and more than a class ever sees.
    static constexpr std::uint32_t kSeeds = 1000000;

    ClockRandomSource();
    // Seeded with `seed` (1 to kSeeds - 1) and moved on by `draws` draws.
    explicit ClockRandomSource(DrawPosition at);
    void seedFromClock() override;
    float nextUnit() override;
    std::optional<DrawPosition> position() const override { return DrawPosition{seed_, draws_}; }

    // A seed taken from the clock, as seedFromClock takes it.
    static std::uint32_t ClockSeed();

private:
    void seed(std::uint32_t seed);

    std::mt19937 engine_;
    std::uint32_t seed_ = 0;
    std::uint64_t draws_ = 0;
};

// A whole number from 0 to n - 1: one draw, multiplied by n in double
// precision and rounded down. n <= 0 gives 0 (and still consumes the draw).
int RandomInt(RandomSource& source, int n);

} // namespace sansu
