/*
 * Joins the fraction-pair model and its window in one constant record, together with the menu
 * place, the titles and the frame's geometry. MakeDrillForm is instantiated with the form class
 * here, so code holding the record can open the window without naming that class.
 */
#include "drill_catalogue.h"

#include "number/common_denominators_form.h"
#include "number/common_denominators_model.h"

namespace sansu {

// Designated initialisers must keep the order in which DrillEntry declares its members.
const DrillEntry kCommonDenominatorsDrill{
    .model = kCommonDenominatorsModel,
    .menu = Menu::First,
    .slot = 3,
    .title = u"通分",
    .spokenTitle = u"通分《つうぶん》",
    .frame =
        {
            .caption = u" Tolva  6年生の 通分の 計算",
            .spokenCaption = u" Tolva  6年生《ねんせい》の 通分《つうぶん》の 計算《けいさん》",
            .width = 9390,
            .height = 8985,
            .scoreName = u"Label17",
            .layout = ScoreLayout::OutOf100,
            .start = {8160, 240, 975, 375},
            .grade = {8160, 720, 975, 375},
            .end = {8160, 1200, 975, 375},
            .print = {8160, 1800, 975, 375},
            .level = {7920, 4080, 1215, 1335},
            .label5 = {6600, 600},
            .label4 = {6600, 960},
            .score = {6600, 120, 1215, 375},
            .header = Header(720, 2160, 4440, 600),
        },
    .make = MakeDrillForm<CommonDenominatorsForm>,
};

} // namespace sansu
