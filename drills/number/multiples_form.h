#pragma once

#include "frame/drill_form.h"
#include "number/multiples_model.h"

namespace sansu {

// Form3: sixteen problems on multiples and divisors, two to a row.
class MultiplesForm : public DrillForm {
    Q_OBJECT
public:
    MultiplesForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const MultiplesModel& model() const { return model_; }

private:
    MultiplesModel model_;
};

} // namespace sansu
