/*
 * Ties the addition and subtraction elevator's model to its form in one constant record, together
 * with its menu place, window texts and control positions.
 */
#include "drill_catalogue.h"

#include "elevator/add_subtract_elevator_form.h"
#include "elevator/add_subtract_elevator_model.h"

namespace sansu {

// The form's constructor reads the names of operations 0 and 1 from this model, so the model has
// to supply both. label5 and label4 lie inside the red Shape1 frame, which the form places from x
// 5640 to 7215, so move them together.
const DrillEntry kAddSubtractElevatorDrill{
    .model = kAddSubtractElevatorModel,
    .menu = Menu::Second,
    .slot = 4,
    .title = u"エレベーター",
    .frame =
        {
            .caption = u"Tolva  エレベーターたし算、 ひき算",
            .spokenCaption = u"Tolva  エレベーターたし算《ざん》、 ひき算《ざん》",
            .width = 9375,
            .height = 8490,
            .scoreName = u"Label17",
            .layout = ScoreLayout::Points,
            .start = {7320, 720, 855, 375},
            .grade = {7320, 1200, 855, 375},
            .end = {7320, 1680, 855, 375},
            .print = {7320, 5760, 855, 375},
            .level = {6960, 4320, 1215, 1335},
            .label5 = {5760, 1320},
            .label4 = {6480, 1320},
            .score = {5640, 720, 1095, 375},
            .header = Header(3480, 4440, 6240, 120, 495, 1695),
        },
    .make = MakeDrillForm<AddSubtractElevatorForm>,
};

} // namespace sansu
