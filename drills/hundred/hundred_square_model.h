#pragma once

#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>

namespace sansu {

class RandomSource;

// The four ways of combining the number at the top of a column with the
// number at the left of a row.
enum class Operation { Addition, Subtraction, Multiplication, Division };

// The hundred-square game: ten column numbers across the top, ten row numbers
// down the side, and a 10 x 10 board of their sums, differences (column minus
// row), products or whole-number quotients (column divided by row).
class HundredSquareModel {
public:
    static constexpr int kSize = 10;
    using Numbers = std::array<float, kSize>;
    template <class T>
    using Board = std::array<std::array<T, kSize>, kSize>; // [row][column]

    // What a box holds: nothing when its text is empty, otherwise the number
    // read from the text (0 for text that is not a number).
    using Typed = Board<std::optional<double>>;

    struct Grading {
        Board<bool> correct{};
        std::int16_t score = 0;
    };

    // Draws new numbers for the operation and level (1 to 3) and sets every
    // expected value back to 0. Addition, subtraction and multiplication draw
    // the ten column numbers, then the ten row numbers. Division draws pairs:
    // a quotient, then the row number, whose product is the column number,
    // so that column i divides evenly by row i.
    void start(Operation operation, int level, RandomSource& random);

    // Computes every expected value by the operation chosen now (not the one
    // the numbers were drawn for) and compares each box in single precision.
    // For addition and subtraction an empty box is wrong even where 0 is
    // expected.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(Operation operation, const Typed& typed);

    // The expected value of one box by one operation. Division rounds both
    // numbers to whole numbers (ties to even) and drops the remainder; every
    // row number Start draws is at least 1.
    static float combine(Operation operation, float column, float row);

    const Numbers& columnNumbers() const { return columns_; }
    const Numbers& rowNumbers() const { return rows_; }
    // The expected value of the box at row r, column c, as the last Grade
    // computed it (0 after Start).
    float cellAnswer(int row, int column) const { return cells_[row][column]; }

    void setNumbers(const Numbers& columns, const Numbers& rows)
    {
        columns_ = columns;
        rows_ = rows;
        started_ = true;
    }

private:
    Numbers columns_{};
    Numbers rows_{};
    Board<float> cells_{};
    bool started_ = false; // grading waits for the first Start
};

// What the rest of the program knows of Form15's model.
extern const ModelEntry kHundredSquareModel;

} // namespace sansu
