#pragma once

#include "sheet/sheet.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace sansu {

class SheetModel;

// What a screen reader learns of a drill's sheet, read from the sheet itself:
// every answer box is named by its problem and part ("もんだい3 ぶんし"), a
// red answer says whose answer it is, and each graded box's description
// carries its mark and, on its problem's first graded box, the problem read
// as a sentence.
class SheetSpeech {
public:
    // One problem's answer boxes, in the order of its answers, and the
    // control that shows each one's correct answer (nullptr: none; the box
    // itself where Grade writes the answer into it).
    struct Boxes {
        std::vector<QWidget*> boxes;
        std::vector<QWidget*> corrections;
    };

    // `problems` in the sheet's order, as the window found them.
    SheetSpeech(const SheetModel& model, std::vector<Boxes> problems);

    // Gives every box and correction its name (when the window is made, and
    // again when a drill places its problems anew).
    void name();
    // Gives every box the description of the sheet as it stands.
    void describe();

    // The first graded box of the sheet; of the first problem
    // marked wrong (nullptr when none is).
    QWidget* firstBox() const;
    QWidget* firstWrong() const;

private:
    // A problem's sentence, made again only when its pieces have changed:
    // the board of applied problems describes its sheet at every click that
    // poses a question, and reading a hundred problems' words afresh each
    // time took a millisecond and more.
    const std::u16string& sentence(std::size_t index, const Problem& problem);

    struct Read {
        std::vector<Piece> pieces;
        std::u16string sentence;
    };

    const SheetModel& model_;
    std::vector<Boxes> problems_;
    std::vector<std::optional<Read>> read_;
};

} // namespace sansu
