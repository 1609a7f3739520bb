#pragma once

#include "sheet/sheet.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

class RandomSource;

// A drill's model as every reader sees it (the window, the screen reader, the
// printed page, the fuzzers and the tests): it draws a sheet, describes it
// and grades what was typed. A model never touches a widget.
class SheetModel {
public:
    virtual ~SheetModel() = default;

    // Draws new problems at the chosen level and operation.
    virtual void start(const Choice& choice, RandomSource& random) = 0;

    // The sheet as it stands: before the first Start its problems without
    // values; after Start the drawn problems with their expected answers;
    // after Grade also what was typed, the verdicts and the score.
    virtual const Sheet& sheet() const = 0;

    // Grades the typed texts, one for every answer box of the sheet in
    // reading order (missing texts are empty). `now` is what the pupil has
    // chosen at the moment of grading. Before the first Start there is nothing
    // to grade: false, and the sheet is unchanged.
    virtual bool grade(const Choice& now, const std::vector<std::u16string>& typed) = 0;

    // A drill that poses its problems one at a time poses the next problem
    // that can be posed now (true), or says there is none (false).
    virtual bool poseNext(RandomSource&) { return false; }

    // Whether the sheet is finished once graded (a story of five questions
    // is finished after its fifth).
    virtual bool done() const { return true; }
};

// What the rest of the program knows of a drill's model, without a window.
struct ModelEntry {
    std::u16string_view form;                   // the drill's window name, "Form3"
    bool levels = true;                         // chosen from levels 1 to 3
    std::span<const std::u16string_view> operations{}; // the operations to choose from, as the window names them
    std::span<const std::u16string_view> spokenOperations{}; // their names with their readings in ruby marks
    std::unique_ptr<SheetModel> (*make)() = nullptr;
};

} // namespace sansu
