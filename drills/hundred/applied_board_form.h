#pragma once

#include "frame/drill_form.h"
#include "hundred/applied_board_model.h"

class QLabel;

namespace sansu {

class HundredBoard;

// Form16: the board of a hundred word problems. A mouse click on a box shows
// a new problem of that box in the question area Label3, and so does
// reaching a box with the keyboard the first time after Start (a Start
// pressed from the keyboard, which leaves the keyboard in the first box,
// asks that box's); the pupil
// types the answer into that box, and Grade marks every box whose problem
// was asked.
class AppliedBoardForm : public DrillForm {
    Q_OBJECT
public:
    AppliedBoardForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const AppliedBoardModel& model() const { return model_; }

protected:
    // Start also shows the board's headings and what to do, and gives the
    // boxes the colour of typed answers.
    void startDrill(int level) override;
    // Only the boxes graded wrong show their answer, in red.
    void showCorrections() override;

private:
    void pose(int row, int column);
    void reach(int row, int column);

    static constexpr int kSize = AppliedBoardModel::kSize;

    AppliedBoardModel model_;
    HundredBoard* board_ = nullptr;
    QLabel* question_ = nullptr;
};

} // namespace sansu
