#pragma once

#include <QString>
#include <vector>

namespace sansu {

// Where one piece of a problem is shown: the design names of its controls.
// A number, sign or word has one (`text`); a fraction its numerator and
// denominator; a mixed number all three (`text` the whole part). A piece
// without a control is not on the window's face (words only said).
struct PiecePlace {
    QString text{};
    QString numerator{};
    QString denominator{};
};

// Where one answer stands: the box the pupil types into, and the control
// that shows its correct answer after Grade (a red label; the box itself
// where Grade writes the answer into it; none).
struct AnswerPlace {
    QString box;
    QString correction{};
};

// Where one problem of the sheet stands in its window, piece by piece and
// answer by answer, in the sheet's order. Pieces past the end of `pieces`
// are shown by the drill itself, if at all.
struct ProblemPlace {
    std::vector<PiecePlace> pieces{};
    std::vector<AnswerPlace> answers{};
};

} // namespace sansu
