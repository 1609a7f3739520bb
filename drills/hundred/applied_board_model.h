#pragma once

#include "hundred/board_sheet.h"
#include "sheet/sheet_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sansu {

class RandomSource;

// The board of a hundred word problems: one problem behind each box, posed
// when the pupil clicks the box (or reaches it with the keyboard), and all
// hundred boxes graded at once. A box whose problem was never posed since
// Start asks nothing, so it is not graded: no point, no correction.
//
// Its sheet has a problem for each box, row by row; a posed one reads as its
// question's words and numbers and expects its answer as Grade writes it. The
// most the sheet can score is the number of boxes posed.
class AppliedBoardModel final : public SheetModel {
public:
    static constexpr int kSize = 10;
    template <class T>
    using Board = std::array<std::array<T, kSize>, kSize>; // [row][column]

    struct Grading {
        Board<bool> correct{};
        Board<bool> graded{}; // posed since Start
        std::int16_t score = 0;
    };

    // Every expected answer back to 0, every problem unposed.
    void start();
    void start(const Choice& choice, RandomSource&) override;

    // Draws new numbers for the problem of the box at (row, column), keeps its
    // expected answer as the nearest Single and its question, and returns the
    // question. A question posed again after Grade has no verdict yet.
    std::u16string pose(int row, int column, RandomSource& random);
    // Poses the first box in reading order not yet posed since Start.
    bool poseNext(RandomSource& random) override;

    bool isPosed(int row, int column) const { return !questions_[row][column].empty(); }
    // The question last posed in a box (empty when none was since Start).
    const std::u16string& question(int row, int column) const { return questions_[row][column]; }

    // One point for each posed box whose text is right for its expected answer.
    // Before the first Start there is nothing to grade (no value).
    std::optional<Grading> grade(const Board<std::u16string>& texts) const;
    // The same, on the texts of the boxes in reading order.
    bool grade(const Choice& now, const std::vector<std::u16string>& typed) override;

    const Sheet& sheet() const override { return sheet_; }

    // A box is right when it is not empty and its number equals the expected
    // Single in single precision, or reads exactly as the text Grade writes
    // for that Single (342.8571 for an answer of 342.857142...).
    static bool isRight(float expected, std::u16string_view text);

    float cellAnswer(int row, int column) const { return cells_[row][column]; }
    // How many boxes have had their problem posed since Start.
    int posedCount() const;

private:
    static Sheet blankSheet();

    Board<float> cells_{};
    bool started_ = false; // grading waits for the first Start or posed problem
    // Left to its own constructor: clang 14 crashes on a brace-initialised
    // array of arrays of strings.
    Board<std::u16string> questions_;
    Sheet sheet_ = blankSheet();
};

// What the rest of the program knows of Form16's model.
extern const ModelEntry kAppliedBoardModel;

} // namespace sansu
