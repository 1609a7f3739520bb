/*
 * Joins the model of equal fractions and reductions and its window in one constant record, with
 * the menu place, the titles and the frame's geometry. The factory is MakeDrillForm instantiated
 * for the form class, so this is where the record and the window type meet.
 */
#include "drill_catalogue.h"

#include "number/equal_fractions_form.h"
#include "number/equal_fractions_model.h"

namespace sansu {

// The members must stay in DrillEntry's declaration order, as designated initialisers require.
const DrillEntry kEqualFractionsDrill{
    .model = kEqualFractionsModel,
    .menu = Menu::First,
    .slot = 2,
    .title = u"約分",
    .spokenTitle = u"約分《やくぶん》",
    .frame =
        {
            .caption = u"6年生  等しい分数、約分の計算",
            .spokenCaption = u"6年生《ねんせい》  等《ひと》しい分数《ぶんすう》、約分《やくぶん》の計算《けいさん》",
            .width = 9870,
            .height = 9060,
            .scoreName = u"Label17",
            .layout = ScoreLayout::OutOf100,
            .start = {8760, 240, 975, 375},
            .grade = {8760, 840, 975, 375},
            .end = {8760, 1440, 975, 375},
            .print = {8760, 2040, 975, 375},
            .level = {8520, 4200, 1215, 1455},
            .label5 = {7440, 2160},
            .label4 = {7440, 2520},
            .score = {7440, 1320, 1095, 495},
            .header = kHeaderRow600,
            .timeRed = true,
        },
    .make = MakeDrillForm<EqualFractionsForm>,
};

} // namespace sansu
