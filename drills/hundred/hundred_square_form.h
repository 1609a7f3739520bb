#pragma once

#include "frame/drill_form.h"
#include "hundred/hundred_square_model.h"

#include <array>

class QLabel;
class QLineEdit;

namespace sansu {

// Form15: the hundred-square game. Ten numbers across the top, ten down the
// side, and a box where each column meets each row.
class HundredSquareForm : public DrillForm {
    Q_OBJECT
public:
    explicit HundredSquareForm(DrillContext& context, QWidget* parent = nullptr);

    const HundredSquareModel& model() const { return model_; }

    // The operation chosen with Option1 to Option4 at this moment.
    Operation operation() const;

protected:
    void startDrill(int level) override;
    void gradeDrill() override;
    // Up and Down move between the rows of the board.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kSize = HundredSquareModel::kSize;

    HundredSquareModel model_;
    // Looked up once: Start and Grade touch every one of them.
    std::array<std::array<QLineEdit*, kSize>, kSize> boxes_{}; // [row][column]
    std::array<QLabel*, kSize> columnLabels_{};
    std::array<QLabel*, kSize> rowLabels_{};
    QLabel* corner_ = nullptr;
    QLabel* prompt_ = nullptr;
};

} // namespace sansu
