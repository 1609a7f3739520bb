/*
 * Sets up a fraction addition window through its base form and, at each start, draws fresh
 * problems and shows them.
 */
#include "fraction/fraction_addition_form.h"

namespace sansu {

// model_ is constructed only after the base constructor returns, so that constructor cannot reach
// it through pairs().
FractionAdditionForm::FractionAdditionForm(const DrillEntry& entry, DrillContext& context, QWidget* parent)
    : FractionPairsForm(entry, FractionPairsModel::Operation::Add,
                        {.title = QStringLiteral("６年生   分数のたし算"),
                         .prompt = QStringLiteral("レベル を えらんで スタート をおしてね！"),
                         .promptWidth = 3735,
                         .wholeResultX = 4680},
                        context, parent)
{
}

void FractionAdditionForm::startDrill(int level)
{
    clearProblems();
    // Once the problems are there, the prompt asks for reduced answers.
    setPrompt(QStringLiteral(" 答え は 約分 してください。"));
    // Draw before showing: showTerms takes no numbers as arguments.
    model_.start(level, random());
    showTerms();
}

} // namespace sansu
