#include "drill_catalogue.h"

#include "fraction/fraction_add_sub_form.h"
#include "fraction/fraction_add_sub_model.h"

namespace sansu {

// 615 twips taller than its controls' grid suggests, so that the two-line
// applied question at its foot is not cut off.
const DrillEntry kFractionAddSubDrill{
    .model = kFractionAddSubModel,
    .menu = Menu::First,
    .slot = 4,
    .title = u"分数の計算",
    .spokenTitle = u"分数《ぶんすう》の計算《けいさん》",
    .frame =
        {
            .caption = u"6年生 の 分数のたし算、ひき算",
            .spokenCaption = u"6年生《ねんせい》 の 分数《ぶんすう》のたし算《ざん》、ひき算《ざん》",
            .width = 9690,
            .height = 9135,
            .scoreName = u"Label17",
            .layout = ScoreLayout::OutOf100,
            .start = {7680, 240, 975, 375},
            .grade = {7680, 840, 975, 375},
            .end = {7680, 1680, 975, 375},
            .print = {7680, 5520, 975, 375},
            .level = {7560, 2280, 1215, 1335},
            .label5 = {7680, 3960},
            .label4 = {7680, 4200},
            .score = {6000, 2760, 1215, 495},
            .header = kHeaderRow600,
            .timeSystemBg = true,
        },
    .make = MakeDrillForm<FractionAddSubForm>,
};

} // namespace sansu
