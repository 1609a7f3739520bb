#include "elevator/elevator_form.h"

#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>

namespace sansu {

ElevatorForm::ElevatorForm(const QString& form, const ElevatorDecoration& decoration, int numbers, int results,
                           DrillContext& context, QWidget* parent)
    : DrillForm(form, context, parent)
    , numbers_(numbers)
    , results_(results)
{
    addControls(ElevatorDecorationControls(decoration));
}

void ElevatorForm::clearColumns()
{
    for (int i = 0; i < numbers_; ++i)
        label(ArrayName("Label1", i))->clear();
    for (int k = 0; k < results_; ++k) {
        box(ArrayName("Text1", k))->clear();
        label(ArrayName("Label9", k))->clear();
    }
}

std::vector<double> ElevatorForm::readAnswers() const
{
    std::vector<double> typed;
    typed.reserve(static_cast<std::size_t>(results_));
    for (int k = 0; k < results_; ++k)
        typed.push_back(ReadBox(box(ArrayName("Text1", k))));
    return typed;
}

void ElevatorForm::showGrading(const ElevatorGrading& grading)
{
    for (int k = 0; k < results_ && static_cast<std::size_t>(k) < grading.expected.size(); ++k)
        ShowExpected(label(ArrayName("Label9", k)), grading.expected[static_cast<std::size_t>(k)]);
    showScore(grading.score);
}

void ElevatorForm::showNumber(int label1, float value) { label(ArrayName("Label1", label1))->setText(SingleText(value)); }

} // namespace sansu
