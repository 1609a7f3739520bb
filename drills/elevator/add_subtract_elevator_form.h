#pragma once

#include "elevator/add_subtract_elevator_model.h"
#include "elevator/elevator_form.h"

namespace sansu {

// Form14: two elevators of additions or subtractions; the pupil chooses the
// operation in Frame1 and the level, and fills both columns.
class AddSubtractElevatorForm : public ElevatorForm {
    Q_OBJECT
public:
    AddSubtractElevatorForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const AddSubtractElevatorModel& model() const { return model_; }

protected:
    Choice choice() const override;

private:
    AddSubtractElevatorModel model_;
};

} // namespace sansu
