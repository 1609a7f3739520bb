/*
 * Draws the terms and shared denominators of the sums into FractionPairsModel through its setters,
 * and offers a factory that makes a new model at each call.
 */
#include "fraction/fraction_addition_model.h"

#include "kernel/random_source.h"

#include <memory>

namespace sansu {
namespace {

int tenthsRange(int level) { return level == 1 ? 10 : 11; }
int denominatorRange(int level) { return level == 3 ? 49 : (level == 2 ? 19 : 9); }

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<FractionAdditionModel>(); }

} // namespace

// The sums' draw, which FractionAdditionModel describes.
void FractionPairsModel::drawSums(int level, RandomSource& random)
{
    // Every term is drawn before the first denominator; merging the loops would turn the same
    // random sequence into other sums.
    for (int i = 0; i < kTerms; ++i)
        setTenths(i, RandomInt(random, tenthsRange(level)) + 1);
    for (int k = 0; k < kProblems; ++k) {
        // At level 2 a draw of 18 gives (18 + 1) * 10 = 190.
        const int denominator = (RandomInt(random, denominatorRange(level)) + 1) * 10;
        setDenominator(2 * k, denominator);
        setDenominator(2 * k + 1, denominator);
    }
}

const ModelEntry kFractionAdditionModel{.form = u"Form7", .make = makeModel};

} // namespace sansu
