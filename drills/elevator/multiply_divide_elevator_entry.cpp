/*
 * Ties the multiplication and division elevator's model to its form in one constant record, with
 * its menu place, its shown and spoken texts and its control positions.
 */
#include "drill_catalogue.h"

#include "elevator/multiply_divide_elevator_form.h"
#include "elevator/multiply_divide_elevator_model.h"

namespace sansu {

// The form puts the red Shape1 frame at x 5520 to 7095 and y 1200 to 1695. label5 and label4 start
// inside it and the buttons start to its right at 7200, so these positions depend on each other.
const DrillEntry kMultiplyDivideElevatorDrill{
    .model = kMultiplyDivideElevatorModel,
    .menu = Menu::Second,
    .slot = 7,
    .title = u"エレベーター かけ算、わり算",
    .spokenTitle = u"エレベーター かけ算《ざん》、わり算《ざん》",
    .frame =
        {
            .caption = u"Tolva   エレベーターかけ算、わり算",
            .spokenCaption = u"Tolva   エレベーターかけ算《ざん》、わり算《ざん》",
            .width = 9240,
            .height = 8310,
            .scoreName = u"Label17",
            .layout = ScoreLayout::Points,
            .start = {7200, 720, 855, 375},
            .grade = {7200, 1200, 855, 375},
            .end = {7200, 1680, 855, 375},
            .print = {7200, 5760, 855, 375},
            .level = {6840, 4320, 1215, 1335},
            .label5 = {5640, 1320},
            .label4 = {6360, 1320},
            .score = {5520, 720, 1095, 375},
            .header = Header(3360, 4320, 6120, 120, 495, 1695),
        },
    .make = MakeDrillForm<MultiplyDivideElevatorForm>,
};

} // namespace sansu
