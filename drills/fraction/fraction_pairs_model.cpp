/*
 * Keeps the numbers and the sheet of a five-problem drill on pairs of fractions, for sums and
 * differences alike. Start draws the terms, then describes them on a fresh sheet together with the
 * expected answers. Typed texts are read into numbers, compared with results computed again from
 * the stored tenths, and recorded on the sheet. Both the description and the marking go through
 * the same grade(), so the answers shown and the answers accepted cannot differ.
 */
#include "fraction/fraction_pairs_model.h"

#include "kernel/compare.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

namespace sansu {
namespace {

// A part of a result as Grade shows it: nothing for a whole part of 0 or for
// the fraction of a whole-number result, whose labels Grade hides.
std::u16string shown(std::int32_t value, bool hidden) { return hidden ? std::u16string() : ShownInteger(value); }

} // namespace

// blankSheet() reads `heading_`, so `heading_` has to stay declared before `sheet_` in the class.
FractionPairsModel::FractionPairsModel(Operation operation, std::u16string_view heading)
    : operation_(operation)
    , heading_(heading)
    , sheet_(blankSheet())
{
}

Sheet FractionPairsModel::blankSheet() const
{
    Sheet sheet;
    // The three answers stand in the order whole part, numerator, denominator; describe() and the
    // text version of grade() index them by that order.
    for (int k = 0; k < kProblems; ++k)
        sheet.problems.push_back(
            {.title = ProblemTitle(k + 1), .answers = {{u"せいすう"}, {u"ぶんし"}, {u"ぶんぼ"}}, .points = kPoints});
    if (!heading_.empty())
        sheet.sections.push_back(Section::headed(heading_, kProblems));
    return sheet;
}

void FractionPairsModel::setDenominator(int term, std::int32_t denominator)
{
    const auto i = static_cast<std::size_t>(term);
    denominators_[i] = denominator;
    // The term's tenths must be set before this runs. With 7 tenths and denominator 30 the
    // numerator is 7 x 3 = 21, shown as 21 over 30.
    numerators_[i] = tenths_[i] * (denominator / 10); // D is in tens: exact
}

void FractionPairsModel::start(int level, RandomSource& random)
{
    if (operation_ == Operation::Add)
        drawSums(level, random);
    else
        drawDifferences(level, random);
    // Has to be set before describe(), which dereferences the result of grade(); that has no value
    // until the flag is true.
    started_ = true;
    describe();
    // describe() replaces the whole sheet, so a choice stored before it would be lost.
    sheet_.choice = {.level = level};
}

// Each problem reads as its two terms with the sign between; its answer is
// known from the draw.
void FractionPairsModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    // Only the expected numbers are used here; the marks given to these blank answers are dropped.
    const Grading g = *grade(Answers{});
    for (std::size_t k = 0; k < kProblems; ++k) {
        Problem& p = sheet_.problems[k];
        const std::size_t x = 2 * k;
        p.pieces = {Piece::fraction(ShownInteger(numerators_[x]), ShownInteger(denominators_[x])),
                    Piece::sign(std::u16string(sign(operation_))),
                    Piece::fraction(ShownInteger(numerators_[x + 1]), ShownInteger(denominators_[x + 1]))};
        const MixedNumber& m = g.expected[k];
        p.answers[0].expected = shown(m.whole, m.whole == 0);
        p.answers[1].expected = shown(m.numerator, !m.hasFraction());
        p.answers[2].expected = shown(m.denominator, !m.hasFraction());
    }
}

std::int32_t FractionPairsModel::resultTenths(int problem) const
{
    const auto x = static_cast<std::size_t>(2 * problem);
    return operation_ == Operation::Add ? tenths_[x] + tenths_[x + 1] : tenths_[x] - tenths_[x + 1];
}

std::optional<FractionPairsModel::Grading> FractionPairsModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int k = 0; k < kProblems; ++k) {
        const auto p = static_cast<std::size_t>(k);
        // 25 tenths split into 2 and 1 over 2; 20 tenths into 2 and 0 over 0.
        const MixedNumber m = SplitMixed(resultTenths(k), 10);
        g.expected[p] = m;
        // The parts are compared one by one, so an equal but unreduced fraction such as 5 over 10
        // for 1 over 2 does not count.
        g.correct[p] = EqualsExact(static_cast<float>(m.numerator), typed.cells[2 * p])
            && EqualsExact(static_cast<float>(m.whole), typed.wholes[p])
            && EqualsExact(static_cast<float>(m.denominator), typed.cells[2 * p + 1]);
        if (g.correct[p])
            g.score = static_cast<std::int16_t>(g.score + kPoints);
    }
    return g;
}

// The level is read only at Start: the choice of the moment changes nothing.
bool FractionPairsModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    std::vector<std::u16string> texts = typed;
    // Missing texts become empty and surplus ones are dropped, so the indices up to 3 x 4 + 2 = 14
    // below stay in range.
    texts.resize(static_cast<std::size_t>(sheet_.answerCount()));
    Answers read;
    for (std::size_t k = 0; k < kProblems; ++k) {
        read.wholes[k] = ReadNumber(texts[3 * k]);
        read.cells[2 * k] = ReadNumber(texts[3 * k + 1]);
        read.cells[2 * k + 1] = ReadNumber(texts[3 * k + 2]);
    }
    const std::optional<Grading> g = grade(read);
    if (!g)
        return false;
    RecordGrade(sheet_, texts, g->correct, g->score);
    return true;
}

} // namespace sansu
