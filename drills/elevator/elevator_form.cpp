#include "elevator/elevator_form.h"

#include "frame/qt_kernel.h"

#include <QLabel>
#include <QLineEdit>

namespace sansu {

ElevatorForm::ElevatorForm(const DrillEntry& entry, const ElevatorDecoration& decoration, int numbers, int results,
                           DrillContext& context, QWidget* parent)
    : DrillForm(entry, context, parent)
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

void ElevatorForm::read(int k, double& typed) const { typed = ReadBox(box(ArrayName("Text1", k))); }

void ElevatorForm::read(int k, Exact& typed) const { typed = ReadBoxExact(box(ArrayName("Text1", k))); }

void ElevatorForm::showGrading(const ElevatorGrading<float>& grading)
{
    QStringList texts;
    for (const float e : grading.expected)
        texts << SingleText(e);
    showResults(texts, grading.correct, grading.score);
}

void ElevatorForm::showGrading(const ElevatorGrading<Exact>& grading)
{
    QStringList texts;
    for (const Exact& e : grading.expected)
        texts << ExactText(e);
    showResults(texts, grading.correct, grading.score);
}

void ElevatorForm::showResults(const QStringList& texts, const std::vector<bool>& correct, std::int16_t score)
{
    for (int k = 0; k < results_ && k < texts.size(); ++k) {
        label(ArrayName("Label9", k))->setText(texts[k]);
        markProblem(k, correct[static_cast<std::size_t>(k)]);
    }
    showScore(score);
}

void ElevatorForm::showNumber(int label1, float value) { label(ArrayName("Label1", label1))->setText(SingleText(value)); }

void ElevatorForm::showNumber(int label1, const Exact& value)
{
    label(ArrayName("Label1", label1))->setText(ExactText(value));
}

} // namespace sansu
