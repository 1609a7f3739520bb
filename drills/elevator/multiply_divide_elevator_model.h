#pragma once

#include "sheet/sheet_model.h"

#include "elevator/elevator_chain.h"
#include "elevator/elevator_grading.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sansu {

class RandomSource;

// The multiplication and division elevator. The left column multiplies n by
// 2, 3, 4, 5, 6 and 7 in turn; the right column is a division ladder that
// divides 362880 x m (9 x 8 x ... x 2 x m) by 2, 3, ... 8 in turn, down to
// 9 x m, whose ninth part m stands at its foot. Level 1 draws whole numbers,
// levels 2 and 3 tenths and hundredths.
//
// Every number is exact: a pupil who multiplies 2.3 by 2 writes 4.6, and 4.6
// is what the drill expects, where a binary float would hold 4.599999904...
// Results 0..5 are the products, 6..12 the quotients.
class MultiplyDivideElevatorModel final : public SheetModel {
public:
    static constexpr int kProducts = 6;
    static constexpr int kQuotients = 7;
    static constexpr int kResults = kProducts + kQuotients;
    using Answers = std::array<Exact, kResults>;

    // The numbers each level draws: n from first to first + count - 1 and m
    // likewise, both divided by `scale` (1, 10 or 100).
    struct LevelDraw {
        int nCount, nFirst;
        int mCount, mFirst;
        int scale;
    };
    static const LevelDraw& levelDraw(int level);

    // Draws n, then m.
    void start(int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override { start(choice.level, random); }

    // Before the first Start there is nothing to grade (no value).
    std::optional<ElevatorGrading<Exact>> grade(const Answers& typed) const;
    // Reads every box exactly and grades what Start drew, whatever level is chosen now.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    // The sheet: the products' steps, then the ladder's; its first section
    // carries the instruction of the level drawn.
    const Sheet& sheet() const override { return sheet_; }

    const Exact& n() const { return n_; }
    const Exact& m() const { return m_; }
    // The number at the top of the ladder, 362880 x m.
    const Exact& dividend() const { return dividend_; }
    // Result k, k = 0 .. kResults - 1: 2n, 6n, 24n, 120n, 720n, 5040n, then
    // the dividend divided by 2, 6, 24, 120, 720, 5040 and 40320 (= 9m).
    const std::array<Exact, kResults>& results() const { return results_; }

    // The number written beside step s (0-based) of the left column: 2 .. 7.
    static int multiplier(int s) { return s + 2; }
    // The divisor in row r (0-based) of the ladder: 2 .. 9. Row 7's divisor 9
    // leads from the last quotient 9m to m at the foot.
    static int divisor(int r) { return r + 2; }
    static constexpr int kDivisors = kQuotients + 1;

    // Products are worth 8 each and the last 10; quotients 7 each and the
    // last 8: 50 points per column.
    static std::int16_t points(int result);

private:
    Exact n_{};
    Exact m_{};
    Exact dividend_{};
    std::array<Exact, kResults> results_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();

    void describe(int level);
    static Sheet blankSheet();
};

// What the rest of the program knows of Form17's model.
extern const ModelEntry kMultiplyDivideElevatorModel;

} // namespace sansu
