/*
 * Sets up the subtraction window by passing its operation, texts and positions to the base form.
 * Each Start clears the problems, has the model draw new ones at the chosen level, then shows the
 * terms.
 */
#include "fraction/fraction_subtraction_form.h"

namespace sansu {

FractionSubtractionForm::FractionSubtractionForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : FractionPairsForm(entry, FractionPairsModel::Operation::Subtract,
                        {.title = QStringLiteral("６年生  分数のひき算"),
                         .prompt = QStringLiteral("レベル を えらんで スタート を おしてね！"),
                         .promptWidth = 4575,
                         .wholeResultX = 4800},
                        context, parent)
{
}

void FractionSubtractionForm::startDrill(int level)
{
    clearProblems();
    model_.start(level, random());
    showTerms();
}

} // namespace sansu
