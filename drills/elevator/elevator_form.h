#pragma once

#include "elevator/elevator_layout.h"
#include "frame/drill_form.h"

namespace sansu {

// What the two elevator windows share on top of the drill frame: the title,
// instruction, picture and time frame. The instruction shows the heading of
// the sheet's first column, which a Start may change with the level.
class ElevatorForm : public DrillForm {
    Q_OBJECT
public:
    ElevatorForm(const DrillEntry& entry, const ElevatorDecoration& decoration, DrillContext& context,
                 QWidget* parent = nullptr);

protected:
    void showProblems() override;
};

} // namespace sansu
