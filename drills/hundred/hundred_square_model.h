#pragma once

#include "hundred/board_sheet.h"
#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sansu {

class RandomSource;

// The four ways of combining the number at the top of a column with the
// number at the left of a row.
enum class Operation { Addition, Subtraction, Multiplication, Division };

// The hundred-square game: ten column numbers across the top, ten row numbers
// down the side, and a 10 x 10 board of their sums, differences (column minus
// row), products or whole-number quotients (column divided by row).
//
// Its sheet has a problem for each box, row by row, that reads as its column's
// number, the operation's sign and its row's number ("101 ＋ 1"), under the
// window's instruction for the operation. Until Grade each box expects the
// answer by the operation of Start; Grade, which goes by the operation chosen
// at that moment, gives every box the answer by that one, and the sheet that
// operation's name.
class HundredSquareModel final : public SheetModel {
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
    void start(const Choice& choice, RandomSource& random) override;

    // Computes every expected value by the operation chosen now (not the one
    // the numbers were drawn for) and compares each box in single precision.
    // For addition and subtraction an empty box is wrong even where 0 is
    // expected.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(Operation operation, const Typed& typed);
    // The same, on the texts of the boxes in reading order: a text exactly
    // empty holds nothing, any other is read as a number.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    // The expected value of one box by one operation. Division rounds both
    // numbers to whole numbers (ties to even) and drops the remainder; every
    // row number Start draws is at least 1.
    static float combine(Operation operation, float column, float row);

    const Numbers& columnNumbers() const { return columns_; }
    const Numbers& rowNumbers() const { return rows_; }
    // The expected value of the box at row r, column c, as the last Grade
    // computed it (0 after Start).
    float cellAnswer(int row, int column) const { return cells_[row][column]; }

    // Numbers of a board as if Start had drawn them for the operation, at level 1.
    void setNumbers(const Numbers& columns, const Numbers& rows, Operation drawn = Operation::Addition);

    // The operations' names, in the order of Operation, as the window names them.
    static constexpr std::array<std::u16string_view, 4> kOperations{u"たし算", u"ひき算", u"かけ算", u"わり算"};
    // The same with their readings in ruby marks.
    static constexpr std::array<std::u16string_view, 4> kSpokenOperations{u"たし算《ざん》", u"ひき算《ざん》",
                                                                          u"かけ算《ざん》", u"わり算《ざん》"};
    // The sign between the numbers of a problem ("＋").
    static std::u16string_view sign(Operation operation);
    // What the pupil is asked to do with the numbers, as the window says it,
    // with its reading in ruby marks.
    static std::u16string_view instruction(Operation operation, int level);

private:
    void describe(Operation operation, int level);

    Numbers columns_{};
    Numbers rows_{};
    Board<float> cells_{};
    bool started_ = false; // grading waits for the first Start
    Sheet sheet_ = BoardSheet();
};

// What the rest of the program knows of Form15's model.
extern const ModelEntry kHundredSquareModel;

} // namespace sansu
