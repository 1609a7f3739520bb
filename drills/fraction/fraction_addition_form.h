#pragma once

#include "fraction/fraction_addition_model.h"
#include "fraction/fraction_pairs_form.h"

namespace sansu {

// Form7: five sums of two fractions with one denominator, each answered as
// a whole number and a reduced proper fraction.
class FractionAdditionForm : public FractionPairsForm {
    Q_OBJECT
public:
    FractionAdditionForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const FractionAdditionModel& model() const { return model_; }

protected:
    const FractionPairsModel& pairs() const override { return model_; }
    void startDrill(int level) override;

private:
    FractionAdditionModel model_;
};

} // namespace sansu
