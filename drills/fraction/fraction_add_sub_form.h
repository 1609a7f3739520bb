#pragma once

#include "fraction/fraction_add_sub_model.h"
#include "frame/drill_form.h"

namespace sansu {

// Form6: three additions and two subtractions of fractions with unlike
// denominators, and one applied ratio or percentage question.
class FractionAddSubForm : public DrillForm {
    Q_OBJECT
public:
    FractionAddSubForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const FractionAddSubModel& model() const { return model_; }

protected:
    void startDrill(int level) override;
    void showProblems() override;
    void showCorrections() override;

private:
    void showResultBars(bool visible);

    FractionAddSubModel model_;
};

} // namespace sansu
