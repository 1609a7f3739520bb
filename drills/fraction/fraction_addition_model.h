#pragma once

#include "sheet/sheet_model.h"

#include "fraction/fraction_pairs_model.h"

#include <string_view>

namespace sansu {

// Five sums of two fractions that share one denominator. A term may equal
// one (level 1) or exceed it (levels 2 and 3), so a sum runs up to 2.2.
//
// start(level) draws t(0..9) in order, 1..10 tenths at level 1 and 1..11
// above; then one denominator per problem, 10 to 90, 190 or 490 in tens for
// levels 1, 2 and 3, which both terms share: 15 draws.
class FractionAdditionModel : public FractionPairsModel {
public:
    static constexpr int kDraws = kTerms + kProblems;
    // What the window asks of the sums once they are drawn.
    // (with its reading in ruby marks)
    static constexpr std::u16string_view kHeading = u" 答《こた》え は 約分《やくぶん》 してください。";

    FractionAdditionModel()
        : FractionPairsModel(Operation::Add, kHeading)
    {
    }
};

// What the rest of the program knows of Form7's model.
extern const ModelEntry kFractionAdditionModel;

} // namespace sansu
