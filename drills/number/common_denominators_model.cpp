/*
 * Draws six pairs of fractions, shows them in lowest terms and grades the pupil's
 * common-denominator answers. Starting stores each pair over the product of its drawn
 * denominators, and grading reduces that stored pair to get the expected numbers. The sheet takes
 * its expected texts from the same grading code, so the two cannot disagree. Text answers are read
 * into numbers, graded, then recorded on the sheet. Nothing can be graded until a start has drawn
 * the fractions.
 */
#include "number/common_denominators_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/read_number.h"
#include "number/fraction_draws.h"
#include "number/lowest_terms.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <algorithm>
#include <memory>

namespace sansu {
namespace {

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<CommonDenominatorsModel>(); }

} // namespace

CommonDenominatorsModel::Pair CommonDenominatorsModel::OverProduct(float na, float da, float nb, float db)
{
    // Cross-multiplies without reducing: 1/4 and 1/6 give 6 and 4 over 24.
    return {.first = na * db, .second = nb * da, .denominator = da * db};
}

// Both fractions are in lowest terms over the product of the drawn
// denominators, so taking out the greatest factor common to all three
// numbers leaves the least common denominator of the shown fractions.
CommonDenominatorsModel::Pair CommonDenominatorsModel::OverLeastCommonDenominator(const Pair& pair)
{
    const std::int32_t first = RoundToInt32(pair.first);
    const std::int32_t second = RoundToInt32(pair.second);
    const std::int32_t denominator = RoundToInt32(pair.denominator);
    // At least 1 for the drawn fractions, whose denominator is; 0 only when all three are.
    const std::int32_t g = std::max(Gcd(Gcd(first, second), denominator), 1);
    // The divisions leave no remainder because g divides all three numbers: 6 and 4 over 24 have g
    // = 2 and become 3 and 2 over 12.
    return {.first = static_cast<float>(first / g),
            .second = static_cast<float>(second / g),
            .denominator = static_cast<float>(denominator / g)};
}

void CommonDenominatorsModel::start(int level, RandomSource& random)
{
    // Must be set before describe(), which dereferences the result of grade().
    started_ = true;
    const FractionDraws draws = FractionDrawsFor(level);
    Values drawnNumerators{};
    Values drawnDenominators{};
    // All numerators are drawn before any denominator; mixing the two loops would give different
    // fractions for the same random sequence.
    for (float& n : drawnNumerators)
        n = draws.numerator(random);
    for (float& d : drawnDenominators)
        d = draws.denominator(random);

    for (int j = 0; j < kPairs; ++j) {
        const int a = 2 * j;
        const int b = a + 1;
        const Pair pair = OverProduct(drawnNumerators[a], drawnDenominators[a], drawnNumerators[b], drawnDenominators[b]);
        // Kept because grade() works from this pair, not from the shown fractions.
        overProduct_[j] = pair;
        const Fraction shownA = LowestTerms(pair.first, pair.denominator);
        const Fraction shownB = LowestTerms(pair.second, pair.denominator);
        numerators_[a] = shownA.numerator;
        denominators_[a] = shownA.denominator;
        numerators_[b] = shownB.numerator;
        denominators_[b] = shownB.denominator;
    }
    describe();
    // Set after describe(), which replaces the whole sheet and would discard the choice.
    sheet_.choice = {.level = level};
}

Sheet CommonDenominatorsModel::blankSheet()
{
    // Uses no instance data, as it also initialises sheet_ while the model is being constructed.
    Sheet sheet;
    for (int j = 0; j < kPairs; ++j)
        sheet.problems.push_back({.title = ProblemTitle(j + 1),
                                  .answers = {{.part = u"1つめの ぶんし"},
                                              {.part = u"1つめの ぶんぼ"},
                                              {.part = u"2つめの ぶんし"},
                                              {.part = u"2つめの ぶんぼ"}},
                                  .points = points(j)});
    sheet.sections = {Section::headed(u"1)  (       )の中《なか》の分数《ぶんすう》を通分《つうぶん》してください。", kPairs)};
    return sheet;
}

// The sheet of the fractions drawn: each pair reads as its two fractions and
// what is asked of them; its answer, both over one denominator, is known from
// the start.
void CommonDenominatorsModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    // Only the expected pairs are used here, so the zeros passed as typed answers do not matter.
    // The dereference relies on started_ being true.
    const Grading expected = *grade(Answers{});
    auto shown = [this](int i) { return Piece::fraction(ShownSingle(numerators_[i]), ShownSingle(denominators_[i])); };
    for (int j = 0; j < kPairs; ++j) {
        Problem& p = sheet_.problems[static_cast<std::size_t>(j)];
        p.pieces = {shown(2 * j), Piece::said(u"と"), shown(2 * j + 1), Piece::said(u"を つうぶん")};
        const Pair& e = expected.expected[static_cast<std::size_t>(j)];
        const std::u16string denominator = ShownSingle(e.denominator);
        p.answers[0].expected = ShownSingle(e.first);
        p.answers[1].expected = denominator;
        p.answers[2].expected = ShownSingle(e.second);
        p.answers[3].expected = denominator;
    }
}

std::optional<CommonDenominatorsModel::Grading> CommonDenominatorsModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int j = 0; j < kPairs; ++j) {
        const int a = 2 * j;
        const int b = a + 1;
        const Pair e = OverLeastCommonDenominator(overProduct_[j]);
        g.expected[j] = e;
        // All four numbers must match, so an equal fraction over a larger denominator is wrong:
        // 6/24 fails where 3/12 is expected.
        g.correct[j] = EqualsExact(e.first, typed.numerators[a]) && EqualsExact(e.denominator, typed.denominators[a])
            && EqualsExact(e.second, typed.numerators[b]) && EqualsExact(e.denominator, typed.denominators[b]);
        // Six correct pairs make 2 x 16 + 4 x 17 = 100 points.
        if (g.correct[j])
            g.score = static_cast<std::int16_t>(g.score + points(j));
    }
    return g;
}

bool CommonDenominatorsModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    Answers read;
    for (int i = 0; i < kFractions; ++i) {
        // Fraction i has its numerator at 2i and its denominator at 2i + 1, the order in which
        // blankSheet() lists the answers; fraction 3 reads texts 6 and 7.
        const auto k = static_cast<std::size_t>(2 * i);
        read.numerators[i] = ReadNumber(TypedAt(typed, k));
        read.denominators[i] = ReadNumber(TypedAt(typed, k + 1));
    }
    const std::optional<Grading> g = grade(read);
    // Before the first start the sheet is left untouched and the caller gets false.
    if (!g)
        return false;
    RecordGrade(sheet_, typed, g->correct, g->score);
    return true;
}

const ModelEntry kCommonDenominatorsModel{.form = u"Form5", .make = makeModel};

} // namespace sansu
