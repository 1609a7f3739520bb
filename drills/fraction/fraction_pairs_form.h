#pragma once

#include "fraction/fraction_pairs_model.h"
#include "frame/drill_form.h"

#include <memory>

namespace sansu {

// What tells the fraction addition window from the subtraction window on
// screen; everything else they share.
struct FractionPairsLook {
    QString title;      // Label6(6)
    QString spokenTitle; // the title with its reading in ruby marks
    QString prompt;     // Label10 as the window opens
    int promptWidth = 0;
    int wholeResultX = 0; // the red whole numbers Label3(k)
};

// Form7 and Form8: five problems on two fractions each, the terms Label1
// over Label2, the sign and "＝", the pupil's whole-number box Text2(k) and
// fraction Text1(2k) over Text1(2k + 1), and the red answer Label3(k) and
// Label9(2k) over Label9(2k + 1). Start empties the score and puts the
// sheet's heading, if it has one, in the prompt; Grade shows the expected
// mixed numbers, hiding a whole part of 0 and the fraction of a
// whole-number result until the next Start.
class FractionPairsForm : public DrillForm {
    Q_OBJECT
public:
    FractionPairsForm(const DrillEntry& entry, std::unique_ptr<FractionPairsModel> model,
                      const FractionPairsLook& look, DrillContext& context, QWidget* parent = nullptr);

    const FractionPairsModel& model() const { return *model_; }

protected:
    void startDrill(int level) override;
    void showCorrections() override;

private:
    std::unique_ptr<FractionPairsModel> model_;
};

} // namespace sansu
