#include "number/equal_fractions_model.h"

#include "kernel/compare.h"
#include "kernel/read_number.h"
#include "number/fraction_draws.h"
#include "number/lowest_terms.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace sansu {
namespace {

constexpr Draw kFactor{4, 2}; // m: 2..5 at every level
constexpr Draw kPart{3, 1};   // k: 1..3 at every level

// The reductions' base c and whole w; the fraction is (w - k) c over w c.
struct ReductionDraws {
    Draw base;
    Draw whole;
};

ReductionDraws ReductionDrawsFor(int level)
{
    constexpr ReductionDraws kLevels[3] = {
        {.base = {9, 2}, .whole = {5, 4}},
        {.base = {29, 11}, .whole = {6, 4}},
        {.base = {199, 41}, .whole = {9, 4}},
    };
    // Levels outside 1 to 3 use the nearest row, so 0 draws like level 1.
    return kLevels[std::clamp(level, 1, 3) - 1];
}

// The headings of the equal fractions and of the reductions, as the window
// shows them, with their readings in ruby marks.
constexpr std::u16string_view kHeadings[2] = {
    u"1)  次《つぎ》の分数《ぶんすう》の空白《くうはく》部分《ぶぶん》を こたえてください。",
    u"２)  次《つぎ》の分数《ぶんすう》の約分《やくぶん》をしましょう。",
};

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<EqualFractionsModel>(); }

} // namespace

Sheet EqualFractionsModel::blankSheet()
{
    Sheet sheet;
    for (int i = 0; i < kProblems; ++i) {
        Problem p{.title = ProblemTitle(i + 1), .answers = {{.part = u"ぶんし"}}, .points = points(i)};
        if (isReduction(i))
            p.answers.push_back({.part = u"ぶんぼ"});
        sheet.problems.push_back(std::move(p));
    }
    sheet.sections = {Section::headed(kHeadings[0], kEqualFractions, 2),
                      Section::headed(kHeadings[1], kProblems - kEqualFractions, 2)};
    return sheet;
}

// The sheet of the fractions drawn: an equal fraction reads as the shown
// fraction, "＝" and the pupil's numerator over the given denominator; a
// reduction as the shown fraction and what is asked of it. Every answer is
// known from the start.
void EqualFractionsModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    const Grading expected = *grade(Answers{});
    for (int i = 0; i < kProblems; ++i) {
        Problem& p = sheet_.problems[static_cast<std::size_t>(i)];
        p.pieces.push_back(Piece::fraction(ShownSingle(numerators_[i]), ShownSingle(denominators_[i])));
        p.answers[0].expected = ShownSingle(expected.numerators[i]);
        if (isReduction(i)) {
            p.pieces.push_back(Piece::said(u"を やくぶん"));
            p.answers[1].expected = ShownSingle(expected.denominators[i]);
        } else {
            p.pieces.push_back(Piece::sign(u"＝"));
            p.pieces.push_back(Piece::boxOver(0, ShownSingle(given_[i])));
        }
    }
}

bool EqualFractionsModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    Answers read;
    std::size_t k = 0;
    for (int i = 0; i < kProblems; ++i) {
        read.numerators[i] = ReadNumber(TypedAt(typed, k++));
        if (isReduction(i))
            read.denominators[i] = ReadNumber(TypedAt(typed, k++));
    }
    const std::optional<Grading> g = grade(read);
    if (!g)
        return false;
    RecordGrade(sheet_, typed, g->correct, g->score);
    return true;
}

void EqualFractionsModel::start(int level, RandomSource& random)
{
    started_ = true;
    const FractionDraws fractions = FractionDrawsFor(level);
    for (int i = 0; i < kEqualFractions; ++i)
        numerators_[i] = fractions.numerator(random);
    for (int i = 0; i < kEqualFractions; ++i)
        denominators_[i] = fractions.denominator(random);
    for (int i = 0; i < kEqualFractions; ++i) {
        const float m = kFactor(random);
        if (i < 2) {
            // Enlarging: the equal fraction has m times the denominator.
            given_[i] = m * denominators_[i];
            missing_[i] = m * numerators_[i];
        } else {
            // Shrinking: the shown fraction is the enlarged one.
            given_[i] = denominators_[i];
            missing_[i] = numerators_[i];
            numerators_[i] *= m;
            denominators_[i] *= m;
        }
    }

    const ReductionDraws reductions = ReductionDrawsFor(level);
    std::array<float, kProblems> base{};
    for (int i = kEqualFractions; i < kProblems; ++i)
        base[i] = reductions.base(random);
    for (int i = kEqualFractions; i < kProblems; ++i) {
        const float w = reductions.whole(random);
        const float k = kPart(random);
        denominators_[i] = w * base[i];
        numerators_[i] = (w - k) * base[i];
    }
    describe();
    sheet_.choice = {.level = level};
}

std::optional<EqualFractionsModel::Grading> EqualFractionsModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int i = 0; i < kProblems; ++i) {
        if (isReduction(i)) {
            // The part w - k can share a factor with w, so dividing by c alone may not finish the
            // reduction: 36 over 48 goes to 3 over 4, not 6 over 8.
            const Fraction reduced = LowestTerms(numerators_[i], denominators_[i]);
            g.numerators[i] = reduced.numerator;
            g.denominators[i] = reduced.denominator;
            g.correct[i] = EqualsExact(reduced.numerator, typed.numerators[i])
                && EqualsExact(reduced.denominator, typed.denominators[i]);
        } else {
            g.numerators[i] = missing_[i];
            g.correct[i] = EqualsExact(missing_[i], typed.numerators[i]);
        }
        if (g.correct[i])
            g.score = static_cast<std::int16_t>(g.score + points(i));
    }
    return g;
}

const ModelEntry kEqualFractionsModel{.form = u"Form4", .make = makeModel};

} // namespace sansu
