#include "drill_catalogue.h"

#include "ratio_geometry/story_form.h"
#include "ratio_geometry/story_model.h"

namespace sansu {

// The score box is 495 high rather than 375, so that a score that does not
// fit its 855 width goes on two lines.
const DrillEntry kStoryDrill{
    .model = kStoryModel,
    .menu = Menu::Second,
    .slot = 3,
    .title = u"タマちゃんの応用問題",
    .spokenTitle = u"タマちゃんの応用《おうよう》問題《もんだい》",
    .frame =
        {
            .caption = u"Tolva  6年生  タマちゃん の 応用問題",
            .spokenCaption = u"Tolva  6年生《ねんせい》  タマちゃん の 応用《おうよう》問題《もんだい》",
            .width = 9450,
            .height = 8550,
            .scoreName = u"Label17",
            .layout = ScoreLayout::OutOf100,
            .hasHeader = false,
            .start = {6840, 360, 975, 375},
            .grade = {6840, 1560, 975, 375},
            .end = {240, 6120, 975, 375},
            .print = {6720, 6240, 975, 375},
            .label5 = {6480, 3960},
            .label4 = {6600, 4200},
            .score = {6840, 2040, 855, 495},
            .timeSystemBg = true,
        },
    .make = MakeDrillForm<StoryForm>,
};

} // namespace sansu
