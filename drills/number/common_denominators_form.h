#pragma once

#include "frame/drill_form.h"
#include "number/common_denominators_model.h"

namespace sansu {

// Form5: six pairs of fractions in large parentheses, each pair to be written
// over its least common denominator, one pair to a row.
class CommonDenominatorsForm : public DrillForm {
    Q_OBJECT
public:
    CommonDenominatorsForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const CommonDenominatorsModel& model() const { return model_; }

protected:
    void startDrill(int level) override;
    void gradeDrill() override;

private:
    CommonDenominatorsModel model_;
};

} // namespace sansu
