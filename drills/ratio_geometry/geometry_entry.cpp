#include "drill_catalogue.h"

#include "ratio_geometry/geometry_form.h"
#include "ratio_geometry/geometry_model.h"

namespace sansu {

// 9495 x 9255 rather than 9270 x 8055: the five question rows end at 9135,
// and the buttons, the level frame and the red answers at 9375 and 9495, so
// that nothing is cut off at the window's edges.
const DrillEntry kGeometryDrill{
    .model = kGeometryModel,
    .menu = Menu::Second,
    .slot = 2,
    .title = u"図形の計算",
    .spokenTitle = u"図形《ずけい》の計算《けいさん》",
    .frame =
        {
            .caption = u"Ｔｏｌｖａ  6年生 の 図形の計算",
            .spokenCaption = u"Ｔｏｌｖａ  6年生《ねんせい》 の 図形《ずけい》の計算《けいさん》",
            .width = 9495,
            .height = 9255,
            .scoreName = u"Label6",
            .layout = ScoreLayout::OutOf100,
            .hasHeader = false,
            .start = {8400, 120, 975, 375},
            .grade = {8400, 840, 975, 375},
            .end = {8400, 1320, 975, 375},
            .print = {8400, 1800, 975, 375},
            .level = {8160, 2400, 1215, 1335},
            .label5 = {8280, 3960},
            .label4 = {8280, 4200},
            .score = {6840, 120, 1335, 495},
            .scoreBg = rgb::pink,
            .scoreFont = {Face::Gothic, 11.25, true},
            .timeSystemBg = true,
        },
    .make = MakeDrillForm<GeometryForm>,
};

} // namespace sansu
