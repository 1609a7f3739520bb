/*
 * Binds the division drill's model, menu place, window frame and form factory into one constant
 * entry. The form class also serves multiplication; the screen handed to it makes it the division
 * window.
 */
#include "drill_catalogue.h"

#include "fraction/fraction_mul_div_form.h"
#include "fraction/fraction_mul_div_model.h"
#include "fraction/fraction_mul_div_screen.h"

namespace sansu {

const DrillEntry kFractionDivisionDrill{
    .model = kFractionDivisionModel,
    .menu = Menu::Second,
    .slot = 0,
    .title = u"分数のわり算",
    .spokenTitle = u"分数《ぶんすう》のわり算《ざん》",
    .frame =
        {
            .caption = u"Tolva  6年生 の 分数のわり算",
            .spokenCaption = u"Tolva  6年生《ねんせい》 の 分数《ぶんすう》のわり算《ざん》",
            .width = 9480,
            .height = 8055,
            .scoreName = u"Label17",
            .layout = ScoreLayout::OutOf100,
            .start = {7680, 240, 975, 375},
            .grade = {7680, 720, 975, 375},
            .end = {7680, 1200, 975, 375},
            .print = {7680, 1800, 975, 375},
            .level = {7680, 2400, 1215, 1335},
            .label5 = {7320, 3960},
            .label4 = {7320, 4320},
            .score = {6120, 3000, 1095, 375},
            .header = kHeaderRow600,
            .timeSystemBg = true,
        },
    .make = [](const DrillEntry& entry, DrillContext& context) -> QWidget* {
        // The form keeps a reference to the screen, which stays valid because the screen is a
        // function-local static. It is made without a parent, so ownership passes to the caller.
        return new FractionMulDivForm(FractionDivisionScreen(), entry, context);
    },
};

} // namespace sansu
