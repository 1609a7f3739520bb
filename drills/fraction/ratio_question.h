#pragma once

#include "sheet/sheet.h"

#include <array>
#include <string>
#include <vector>

namespace sansu {

class RandomSource;

// The applied question on a ratio or a percentage that the fraction
// addition-and-subtraction drill and the ratio drill both ask. Five
// (whole, part) pairs are drawn; the question kind (1..4) picks one pair:
//   1  winning tickets: the chance, part / whole
//   2  spending against last month: part / whole
//   3  price cut: part / whole x 100 percent
//   4  occupancy: part / whole x 100 percent
// The answer is computed in double precision and kept as a Single; a typed
// answer is compared in single precision, so 0.3 and .3 match three tenths.
class RatioQuestion {
public:
    static constexpr int kPairs = 5;

    // Per pair: k (1..9), then the whole (10..90 in tens); then the kind:
    // 2 x 5 + 1 = 11 draws. The part is whole x k / 10.
    void draw(RandomSource& random);

    int kind() const { return kind_; }                 // 0 before the first draw
    float expected() const { return expected_; }       // 0 before the first draw
    const std::string& text() const { return text_; }  // UTF-8, empty before the first draw
    // The same text as a sheet holds it: its words and its two numbers, each
    // piece joined to the one before it (none before the first draw).
    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::array<float, kPairs>& wholes() const { return whole_; }
    const std::array<float, kPairs>& parts() const { return part_; }

    bool isCorrect(double typed) const;

    // Sets a drawn state directly (kind 1..4 uses pair `kind`).
    void set(const std::array<float, kPairs>& wholes, const std::array<float, kPairs>& parts, int kind);

private:
    void compose();

    std::array<float, kPairs> whole_{};
    std::array<float, kPairs> part_{};
    int kind_ = 0;
    float expected_ = 0.0f;
    std::vector<Piece> pieces_;
    std::string text_;
};

} // namespace sansu
