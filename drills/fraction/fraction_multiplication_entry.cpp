/*
 * Describes the fraction multiplication drill as one constant record: its model, its menu slot,
 * its titles with and without readings, and the measures of its window frame. The window itself is
 * built only when `make` is called, which gives the form shared with division the multiplication
 * screen, this same record and the caller's context.
 */
#include "drill_catalogue.h"

#include "fraction/fraction_mul_div_form.h"
#include "fraction/fraction_mul_div_model.h"
#include "fraction/fraction_mul_div_screen.h"

namespace sansu {

// Designated initialisers must follow the order in which the members are declared, so a new field
// cannot simply be added at the end.
const DrillEntry kFractionMultiplicationDrill{
    .model = kFractionMultiplicationModel,
    .menu = Menu::First,
    .slot = 7,
    .title = u"分数のかけ算",
    .spokenTitle = u"分数《ぶんすう》のかけ算《ざん》",
    .frame =
        {
            .caption = u"Tolva  6年生 の 分数 の かけ算",
            .spokenCaption = u"Tolva  6年生《ねんせい》 の 分数《ぶんすう》 の かけ算《ざん》",
            .width = 9405,
            .height = 8370,
            .scoreName = u"Label11",
            .layout = ScoreLayout::OutOf100,
            .start = {7680, 240, 975, 375},
            .grade = {7680, 720, 975, 375},
            .end = {7680, 1200, 975, 375},
            .print = {7680, 2040, 975, 375},
            .level = {7680, 2640, 1215, 1335},
            .label5 = {7440, 4320},
            .label4 = {7440, 4680},
            .score = {6000, 2640, 1335, 495},
            .header = kHeaderRow600,
            .scoreBg = rgb::pinkViolet,
            .scoreFont = {Face::Gothic, 12, true},
            .timeSystemBg = true,
        },
    .make = [](const DrillEntry& entry, DrillContext& context) -> QWidget* {
        return new FractionMulDivForm(FractionMultiplicationScreen(), entry, context);
    },
};

} // namespace sansu
