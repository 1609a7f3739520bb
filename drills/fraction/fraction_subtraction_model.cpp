/*
 * Supplies the draw behind the subtraction drill and the entry through which its model is made.
 */
#include "fraction/fraction_subtraction_model.h"

#include "kernel/random_source.h"

#include <memory>

namespace sansu {
namespace {

struct Ranges {
    int subtrahend = 0;
    int difference = 0;
    int denominator = 0;
};

Ranges rangesFor(int level)
{
    switch (level) {
    case 3: return {.subtrahend = 15, .difference = 30, .denominator = 29};
    case 2: return {.subtrahend = 9, .difference = 20, .denominator = 19};
    // Level 1 and any level other than 2 or 3 end up here.
    default: return {.subtrahend = 5, .difference = 15, .denominator = 9};
    }
}

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<FractionSubtractionModel>(); }

} // namespace

// The differences' draw, which FractionSubtractionModel describes.
void FractionPairsModel::drawDifferences(int level, RandomSource& random)
{
    const Ranges r = rangesFor(level);
    for (int k = 0; k < kProblems; ++k) {
        const int second = RandomInt(random, r.subtrahend) + 1;
        setTenths(2 * k + 1, second);
        // With a second term of 4 tenths and 11 drawn, the first is 4 + 11 + 1 = 16, a difference
        // of 12 tenths.
        setTenths(2 * k, second + RandomInt(random, r.difference) + 1);
    }
    // Runs after all tenths are set, since setDenominator() works out each numerator from them.
    for (int i = 0; i < kTerms; ++i)
        setDenominator(i, (RandomInt(random, r.denominator) + 1) * 10);
}

const ModelEntry kFractionSubtractionModel{.form = u"Form8", .make = makeModel};

} // namespace sansu
