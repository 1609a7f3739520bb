#include "fraction/fraction_addition_model.h"

#include "kernel/random_source.h"

namespace sansu {
namespace {

int tenthsRange(int level) { return level == 1 ? 10 : 11; }
int denominatorRange(int level) { return level == 3 ? 49 : (level == 2 ? 19 : 9); }

} // namespace

void FractionAdditionModel::start(int level, RandomSource& random)
{
    for (int i = 0; i < kTerms; ++i)
        setTenths(i, RandomInt(random, tenthsRange(level)) + 1);
    for (int k = 0; k < kProblems; ++k) {
        const int denominator = (RandomInt(random, denominatorRange(level)) + 1) * 10;
        setDenominator(2 * k, denominator);
        setDenominator(2 * k + 1, denominator);
    }
    markDrawn();
}

const ModelEntry kFractionAdditionModel{.form = u"Form7"};

} // namespace sansu
