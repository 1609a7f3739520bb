#pragma once

#include "fraction/fraction_mul_div_model.h"
#include "fraction/fraction_mul_div_screen.h"
#include "frame/drill_form.h"

namespace sansu {

// Form9 and Form10: five products or quotients of two fractions, answered
// in lowest terms with a whole part. Both windows draw, show and grade the
// same way; their screens differ and the division window shows each divisor
// upside down. Grade runs once per Start: it hides its own button until the
// next Start.
class FractionMulDivForm : public DrillForm {
    Q_OBJECT
public:
    FractionMulDivForm(const MulDivScreen& screen, const DrillEntry& entry, DrillContext& context,
                       QWidget* parent = nullptr);

    const FractionMulDivModel& model() const { return model_; }

protected:
    void startDrill(int level) override;
    void gradeDrill() override;
    void showCorrections() override;

private:
    void showResultBars(bool visible);

    const MulDivScreen& screen_;
    FractionMulDivModel model_;
};

} // namespace sansu
