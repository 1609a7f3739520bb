#pragma once

#include "fraction/fraction_pairs_form.h"
#include "fraction/fraction_subtraction_model.h"

namespace sansu {

// Form8: five differences of two fractions with unlike denominators, each
// answered as a whole number and a reduced proper fraction.
class FractionSubtractionForm : public FractionPairsForm {
    Q_OBJECT
public:
    FractionSubtractionForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const FractionSubtractionModel& model() const { return model_; }

protected:
    const FractionPairsModel& pairs() const override { return model_; }
    void startDrill(int level) override;

private:
    FractionSubtractionModel model_;
};

} // namespace sansu
