#include "drill_catalogue.h"

#include "hundred/applied_board_form.h"
#include "hundred/applied_board_model.h"

namespace sansu {

// Grade and the score box stand below the question area, which is tall
// enough for the longest of the hundred questions.
const DrillEntry kAppliedBoardDrill{
    .model = kAppliedBoardModel,
    .menu = Menu::Second,
    .slot = 6,
    .title = u"百ます応用問題",
    .spokenTitle = u"百《ひゃく》ます応用《おうよう》問題《もんだい》",
    .frame =
        {
            .caption = u"Tolva  6年生の  百ます 応用問題",
            .spokenCaption = u"Tolva  6年生《ねんせい》の  百《ひゃく》ます 応用《おうよう》問題《もんだい》",
            .width = 9615,
            .height = 8670,
            .scoreName = u"Label9",
            .layout = ScoreLayout::Points,
            .endQuits = true,
            .start = {7800, 840, 855, 375},
            .grade = {3600, 7920, 855, 375},
            .end = {7800, 1680, 855, 375},
            .print = {7800, 5880, 855, 375},
            .label5 = {6840, 7080, 975, 375},
            .label4 = {7920, 7080},
            .score = {4560, 7920, 1215, 495},
            .header = Header(960, 2400, 5160, 600),
            .scoreBg = rgb::lightPink,
            .scoreFont = {Face::Mincho, 12, true},
            .scoreBorder = true,
            .label5Bg = rgb::white,
            .label5Points = 14.25,
            .timePoints = 14.25,
        },
    .make = MakeDrillForm<AppliedBoardForm>,
};

} // namespace sansu
