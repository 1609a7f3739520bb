/*
 * Defines the constant record that ties the multiples model to its menu slot, titles, frame layout
 * and form maker.
 */
#include "drill_catalogue.h"

#include "number/multiples_form.h"
#include "number/multiples_model.h"

namespace sansu {

// The level frame ends at 4680 + 1335 = 6015, just above the form's picture, which starts at 6120
// and reaches x = 7800, past the frame's left edge of 7560; moving either down or up can make them
// overlap.
const DrillEntry kMultiplesDrill{
    .model = kMultiplesModel,
    .menu = Menu::First,
    .slot = 1,
    .title = u"倍数、約数",
    .spokenTitle = u"倍数《ばいすう》、約数《やくすう》",
    .frame =
        {
            .caption = u"Tolva  6年生  公倍数、公約数の計算",
            .spokenCaption = u"Tolva  6年生《ねんせい》  公倍数《こうばいすう》、公約数《こうやくすう》の計算《けいさん》",
            .width = 9420,
            .height = 8250,
            .scoreName = u"Label17",
            .layout = ScoreLayout::OutOf100,
            .start = {7800, 240, 975, 375},
            .grade = {7800, 720, 975, 375},
            .end = {7800, 2760, 975, 375},
            .print = {7800, 3360, 975, 375},
            .level = {7560, 4680, 1215, 1335},
            .label5 = {7800, 1800},
            .label4 = {7800, 2160},
            .score = {7800, 1200, 975, 495},
            .header = Header(840, 2280, 4560, 480),
            .timeRed = true,
        },
    .make = MakeDrillForm<MultiplesForm>,
};

} // namespace sansu
