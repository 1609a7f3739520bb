#pragma once

#include "elevator/elevator_grading.h"
#include "elevator/elevator_layout.h"
#include "frame/drill_form.h"

#include <QStringList>
#include <cstddef>
#include <vector>

namespace sansu {

// What the two elevator windows share on top of the drill frame: the title,
// instruction, picture and time frame, and the number labels Label1, answer
// boxes Text1 and red results Label9 that their Start clears and their Grade
// reads and fills.
class ElevatorForm : public DrillForm {
    Q_OBJECT
public:
    ElevatorForm(const DrillEntry& entry, const ElevatorDecoration& decoration, int numbers, int results,
                 DrillContext& context, QWidget* parent = nullptr);

protected:
    // Empties every number label, answer box and red result.
    void clearColumns();

    // Box k read into answer k, for every answer of `Answers` (a std::array):
    // with ReadNumber into a double, or exactly into an Exact.
    template <class Answers>
    Answers readAnswers() const
    {
        Answers typed{};
        for (std::size_t k = 0; k < typed.size(); ++k)
            read(static_cast<int>(k), typed[k]);
        return typed;
    }

    // Shows every expected result in red, right or wrong, and the score.
    void showGrading(const ElevatorGrading<float>& grading);
    void showGrading(const ElevatorGrading<Exact>& grading);

    void showNumber(int label1, float value);
    void showNumber(int label1, const Exact& value);

private:
    void read(int k, double& typed) const;
    void read(int k, Exact& typed) const;
    void showResults(const QStringList& texts, const std::vector<bool>& correct, std::int16_t score);

    int numbers_ = 0;
    int results_ = 0;
};

} // namespace sansu
