#pragma once

#include "sheet/sheet_model.h"

#include "fraction/fraction_pairs_model.h"

namespace sansu {

// Five differences of two fractions with denominators drawn apart. The
// first term is drawn as the second plus at least one tenth, so no
// difference is 0 or negative.
//
// start(level) draws, per problem, the second term's t (1..s), then the
// difference (1..e) that makes the first; then per problem the first term's
// denominator and the second's (10 to 10 n in tens): 20 draws.
//   level 1: s 5, e 15, n 9;  level 2: s 9, e 20, n 19;  level 3: s 15, e 30, n 29
class FractionSubtractionModel : public FractionPairsModel {
public:
    static constexpr int kDraws = 2 * kTerms;

    // The window asks nothing of the differences beyond its prompt to start.
    FractionSubtractionModel()
        : FractionPairsModel(Operation::Subtract, {})
    {
    }
};

// What the rest of the program knows of Form8's model.
extern const ModelEntry kFractionSubtractionModel;

} // namespace sansu
