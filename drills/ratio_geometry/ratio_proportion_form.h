#pragma once

#include "frame/drill_form.h"
#include "ratio_geometry/ratio_proportion_model.h"

namespace sansu {

// Form11: eight proportions with one missing term each, then the applied
// ratio question.
class RatioProportionForm : public DrillForm {
    Q_OBJECT
public:
    RatioProportionForm(const DrillEntry& entry, DrillContext& context, QWidget* parent = nullptr);

    const RatioProportionModel& model() const { return model_; }

protected:
    // The question's words and numbers stand together in one label.
    void showProblems() override;

private:
    RatioProportionModel model_;
};

} // namespace sansu
