#pragma once

#include "fraction/fraction_pairs_model.h"
#include "frame/drill_form.h"

namespace sansu {

// What tells the fraction addition window from the subtraction window on
// screen; everything else they share.
struct FractionPairsLook {
    QString title;      // Label6(6)
    QString prompt;     // Label10 as the window opens
    int promptWidth = 0;
    int wholeResultX = 0; // the red whole numbers Label3(k)
};

// The window of five problems on two fractions each: the terms Label1 over
// Label2, the sign and "＝", the pupil's whole-number box Text2(k) and
// fraction Text1(2k) over Text1(2k + 1), and the red answer Label3(k) and
// Label9(2k) over Label9(2k + 1). Grade is the same for both drills: it
// shows the expected mixed numbers, hiding a whole part of 0 and the
// fraction of a whole-number result, and the score.
class FractionPairsForm : public DrillForm {
    Q_OBJECT
public:
    FractionPairsForm(const DrillEntry& entry, FractionPairsModel::Operation operation, const FractionPairsLook& look,
                      DrillContext& context, QWidget* parent = nullptr);

protected:
    // The model whose values are on screen.
    virtual const FractionPairsModel& pairs() const = 0;

    // Start's own first steps: empties the score, the terms, the pupil's
    // boxes and the red answers, and shows every red answer again.
    void clearProblems();
    // Writes the terms of the last Start.
    void showTerms();
    void setPrompt(const QString& text);

    void gradeDrill() override;
};

} // namespace sansu
