/*
 * Ties the hundred-square drill together as constant data: its model entry, its place in the menu,
 * its titles, the layout of its window and the function that makes its form.
 */
#include "drill_catalogue.h"

#include "hundred/hundred_square_form.h"
#include "hundred/hundred_square_model.h"

namespace sansu {

// Start, End, Print and the level box share the left edge 7680 with the form's Frame1, which fills
// 2160 to 4215 between End and the level box. The board's last column ends at 7095.
const DrillEntry kHundredSquareDrill{
    .model = kHundredSquareModel,
    .menu = Menu::Second,
    .slot = 5,
    .title = u"百ますゲーム",
    .spokenTitle = u"百《ひゃく》ますゲーム",
    .frame =
        {
            .caption = u"Tolva  6年生の 百ますゲーム",
            .spokenCaption = u"Tolva  6年生《ねんせい》の 百《ひゃく》ますゲーム",
            .width = 9525,
            .height = 8655,
            .scoreName = u"Label9",
            .layout = ScoreLayout::Points,
            .endQuits = true,
            .start = {7680, 720, 855, 375},
            .grade = {3480, 6960, 855, 375},
            .end = {7680, 1680, 855, 375},
            .print = {7680, 5880, 855, 375},
            .level = {7680, 4320, 1215, 1335},
            .label5 = {6720, 7080, 975, 375},
            .label4 = {7800, 7080},
            .score = {4440, 6960, 1095, 495},
            .header = kHeaderRow600,
            .scoreBg = rgb::lightPink,
            .scoreFont = {Face::Mincho, 12, true},
            .scoreBorder = true,
            .label5Bg = rgb::white,
            .label5Points = 14.25,
            .timePoints = 14.25,
        },
    .make = MakeDrillForm<HundredSquareForm>,
};

} // namespace sansu
