/*
 * Describes one drill for the catalogue: where it stands in the first menu, its titles with their
 * readings, and the layout of its window. Control reaches the drill through the entry's make
 * function, which builds a general FractionPairsForm and gives it the model and wording that turn
 * it into this drill.
 */
#include "drill_catalogue.h"

#include "fraction/fraction_pairs_form.h"
#include "fraction/fraction_addition_model.h"

#include <memory>

namespace sansu {

// Designated initialisers have to follow the order in which the members are declared, so a new
// field cannot go just anywhere.
const DrillEntry kFractionAdditionDrill{
    .model = kFractionAdditionModel,
    .menu = Menu::First,
    .slot = 5,
    .title = u"分数のたし算",
    .spokenTitle = u"分数《ぶんすう》のたし算《ざん》",
    .frame =
        {
            .caption = u"Tolva  6年生  分数のたし算 ",
            .spokenCaption = u"Tolva  6年生《ねんせい》  分数《ぶんすう》のたし算《ざん》 ",
            .width = 9585,
            .height = 8415,
            .scoreName = u"Label17",
            .layout = ScoreLayout::PaddedPoints,
            .start = {8040, 120, 855, 375},
            .grade = {8040, 840, 855, 375},
            .end = {8040, 1440, 855, 375},
            .print = {8040, 2040, 855, 375},
            .level = {7560, 2880, 1215, 1335},
            .label5 = {7680, 4680},
            .label4 = {7560, 4920},
            .score = {5640, 2520, 1335, 375},
            .header = kHeaderRow600,
        },
    .make = [](const DrillEntry& entry, DrillContext& context) -> QWidget* {
        // The new model passes into the form's ownership, while the form itself goes back as a raw
        // pointer with no parent given here.
        return new FractionPairsForm(entry, std::make_unique<FractionAdditionModel>(),
                                     {.title = QStringLiteral("６年生   分数のたし算"),
                                      .spokenTitle = QStringLiteral("６年生《ねんせい》   分数《ぶんすう》のたし算《ざん》"),
                                     .prompt = QStringLiteral("レベル を えらんで スタート をおしてね！"),
                                     .promptWidth = 3735,
                                     .wholeResultX = 4680},
                                     context);
    },
};

} // namespace sansu
