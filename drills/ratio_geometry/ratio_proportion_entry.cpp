#include "drill_catalogue.h"

#include "ratio_geometry/ratio_proportion_form.h"
#include "ratio_geometry/ratio_proportion_model.h"

namespace sansu {

// The buttons stand at 8400 and the level frame at 8160 so that they end
// inside the 9405-twip window instead of being cut off at its edge.
const DrillEntry kRatioProportionDrill{
    .model = kRatioProportionModel,
    .menu = Menu::Second,
    .slot = 1,
    .title = u"比、比例の計算",
    .spokenTitle = u"比《ひ》、比例《ひれい》の計算《けいさん》",
    .frame =
        {
            .caption = u"Tolva  6年生   比、比例の計算",
            .spokenCaption = u"Tolva  6年生《ねんせい》   比《ひ》、比例《ひれい》の計算《けいさん》",
            .width = 9405,
            .height = 8490,
            .scoreName = u"Label17",
            .layout = ScoreLayout::OutOf100,
            .start = {8400, 120, 975, 375},
            .grade = {8400, 720, 975, 375},
            .end = {8400, 1320, 975, 375},
            .print = {8400, 1920, 975, 375},
            .level = {8160, 2760, 1215, 1335},
            .label5 = {6840, 840},
            .label4 = {6840, 1200},
            .score = {6840, 120, 1335, 495},
            .header = Header(840, 2280, 4680, 600),
        },
    .make = MakeDrillForm<RatioProportionForm>,
};

} // namespace sansu
