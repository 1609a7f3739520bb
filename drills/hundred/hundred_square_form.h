#pragma once

#include "frame/drill_form.h"
#include "hundred/hundred_board.h"
#include "hundred/hundred_square_model.h"

class QLabel;

namespace sansu {

// Form15: the hundred-square game. Ten numbers across the top, ten down the
// side, and a box where each column meets each row.
class HundredSquareForm : public DrillForm {
    Q_OBJECT
public:
    HundredSquareForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const HundredSquareModel& model() const { return model_; }

    // The operation chosen with Option1 to Option4 at this moment.
    Operation operation() const;

protected:
    // The level and the operation chosen now: Grade goes by the operation
    // chosen at that moment.
    Choice choice() const override;
    // Start also shows the instruction of the operation and gives the boxes
    // the colour of typed answers.
    void startDrill(int level) override;
    // Only the boxes graded wrong show their answer, in red.
    void showCorrections() override;

private:
    HundredSquareModel model_;
    HundredBoard* board_ = nullptr;
    QLabel* prompt_ = nullptr;
};

} // namespace sansu
