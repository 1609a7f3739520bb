/*
 * Describes the fraction subtraction drill as one constant record: its model, its menu slot, its
 * titles and the measures of its window frame. Calling `make` creates a new subtraction model and
 * hands it to the form for fraction pairs, along with the texts and positions that belong to
 * subtraction.
 */
#include "drill_catalogue.h"

#include "fraction/fraction_pairs_form.h"
#include "fraction/fraction_subtraction_model.h"

#include <memory>

namespace sansu {

const DrillEntry kFractionSubtractionDrill{
    .model = kFractionSubtractionModel,
    .menu = Menu::First,
    .slot = 6,
    .title = u"分数のひき算",
    .spokenTitle = u"分数《ぶんすう》のひき算《ざん》",
    .frame =
        {
            .caption = u"Tolva  6年生  分数の ひき算",
            .spokenCaption = u"Tolva  6年生《ねんせい》  分数《ぶんすう》の ひき算《ざん》",
            .width = 9090,
            .height = 8040,
            .scoreName = u"Label17",
            .layout = ScoreLayout::PaddedPoints,
            .start = {8040, 120, 855, 375},
            .grade = {5760, 2400, 855, 375},
            .end = {8040, 720, 855, 375},
            .print = {8040, 2040, 855, 375},
            .level = {7560, 2880, 1215, 1335},
            .label5 = {7680, 4680},
            .label4 = {7560, 4920},
            .score = {5760, 2880, 1215, 375},
            .header = kHeaderRow600,
        },
    .make = [](const DrillEntry& entry, DrillContext& context) -> QWidget* {
        // The form takes ownership of the model, so each window has its own problems. The prompt
        // given here also stays after Start: the form replaces it only from a section heading, and
        // this model is made with an empty one.
        return new FractionPairsForm(entry, std::make_unique<FractionSubtractionModel>(),
                                     {.title = QStringLiteral("６年生  分数のひき算"),
                                      .spokenTitle = QStringLiteral("６年生《ねんせい》  分数《ぶんすう》のひき算《ざん》"),
                                     .prompt = QStringLiteral("レベル を えらんで スタート を おしてね！"),
                                     .promptWidth = 4575,
                                     .wholeResultX = 4800},
                                     context);
    },
};

} // namespace sansu
