#pragma once

#include "elevator/elevator_form.h"
#include "elevator/multiply_divide_elevator_model.h"

namespace sansu {

// Form17: a multiplication elevator on the left and a division ladder on the
// right, both filled by the pupil at the chosen level.
class MultiplyDivideElevatorForm : public ElevatorForm {
    Q_OBJECT
public:
    MultiplyDivideElevatorForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const MultiplyDivideElevatorModel& model() const { return model_; }

private:
    MultiplyDivideElevatorModel model_;
};

} // namespace sansu
