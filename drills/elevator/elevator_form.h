#pragma once

#include "elevator/elevator_grading.h"
#include "elevator/elevator_layout.h"
#include "frame/drill_form.h"

#include <vector>

namespace sansu {

// What the two elevator windows share on top of the drill frame: the title,
// instruction, picture and time frame, and the number labels Label1, answer
// boxes Text1 and red results Label9 that their Start clears and their Grade
// reads and fills.
class ElevatorForm : public DrillForm {
    Q_OBJECT
public:
    ElevatorForm(const QString& form, const ElevatorDecoration& decoration, int numbers, int results,
                 DrillContext& context, QWidget* parent = nullptr);

protected:
    // Empties every number label, answer box and red result.
    void clearColumns();
    // Box k read with ReadNumber, for k = 0 .. results - 1.
    std::vector<double> readAnswers() const;
    // Shows every expected result in red, right or wrong, and the score.
    void showGrading(const ElevatorGrading& grading);

    void showNumber(int label1, float value);

private:
    int numbers_ = 0;
    int results_ = 0;
};

} // namespace sansu
