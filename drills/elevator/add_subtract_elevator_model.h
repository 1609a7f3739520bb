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

// Two elevators that add (n, 2n, ... 7n) or subtract (6n down to 0) the same
// number n six times. Results 0..5 are the left column from top to bottom,
// 6..11 the right one. Each result is worth 8 points, the last of a column 10;
// in subtraction the last (0) counts only together with the result above it.
// The operations to choose from are addition (0) and subtraction (1).
class AddSubtractElevatorModel final : public SheetModel {
public:
    enum class Side { Left = 0, Right = 1 };
    static constexpr int kSteps = 6;
    static constexpr int kResults = 2 * kSteps;
    using Answers = std::array<double, kResults>;

    // Draws n for the left column, then for the right one, from 1..99,
    // 101..999 or 10001..909999 for levels 1, 2 and 3. Grade then uses this
    // operation, whatever is selected on screen by then.
    void start(ElevatorOperation op, int level, RandomSource& random);
    void start(const Choice& choice, RandomSource& random) override;

    // Before the first Start there is nothing to grade (no value).
    std::optional<ElevatorGrading<float>> grade(const Answers& typed) const;
    // Grades the operation of the last Start, whatever is chosen now.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    ElevatorOperation operation() const { return operation_; }
    // The number added or subtracted at every step of a column.
    float step(Side side) const { return step_[index(side)]; }
    // The number at the top of a column: n in addition, 6n in subtraction.
    float top(Side side) const { return top_[index(side)]; }

    static std::int16_t points(int result) { return result % kSteps == kSteps - 1 ? 10 : 8; }

private:
    static std::size_t index(Side side) { return static_cast<std::size_t>(side); }
    ElevatorColumn<float> column(Side side) const;

    ElevatorOperation operation_ = ElevatorOperation::Add;
    std::array<float, 2> step_{};
    std::array<float, 2> top_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = blankSheet();

    void describe(int level);
    static Sheet blankSheet();
};

// What the rest of the program knows of Form14's model.
extern const ModelEntry kAddSubtractElevatorModel;

} // namespace sansu
