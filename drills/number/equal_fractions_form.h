#pragma once

#include "frame/drill_form.h"
#include "number/equal_fractions_model.h"

namespace sansu {

// Form4: four equal fractions with a missing numerator and eight fractions
// to reduce, two to a row.
class EqualFractionsForm : public DrillForm {
    Q_OBJECT
public:
    EqualFractionsForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const EqualFractionsModel& model() const { return model_; }

protected:
    void startDrill(int level) override;
    void gradeDrill() override;

private:
    EqualFractionsModel model_;
};

} // namespace sansu
