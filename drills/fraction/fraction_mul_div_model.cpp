#include "fraction/fraction_mul_div_model.h"

#include "fraction/tenths_draws.h"
#include "kernel/compare.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <memory>

namespace sansu {
namespace {

constexpr int kWholeRange = 9;

// The float conversion is exact, as no expected part exceeds 100.
bool matches(std::int32_t expected, double typed) { return EqualsExact(static_cast<float>(expected), typed); }

// A part of a result as Grade shows it: nothing where Grade hides it or leaves it empty.
std::u16string shown(std::int32_t value, bool hidden) { return hidden ? std::u16string() : ShownInteger(value); }

// What the window asks of its five problems, with its reading in ruby marks.
std::u16string heading(MulDivOperation operation)
{
    return operation == MulDivOperation::Multiply ? u"１）　分数《ぶんすう》の計算《けいさん》　約分《やくぶん》してこたえてください。"
                                                  : u"１) 分数《ぶんすう》の割《わ》り算《ざん》  こたえを　ます　にいれてください。";
}

std::unique_ptr<SheetModel> makeMultiplication()
{
    return std::make_unique<FractionMulDivModel>(MulDivOperation::Multiply);
}

std::unique_ptr<SheetModel> makeDivision() { return std::make_unique<FractionMulDivModel>(MulDivOperation::Divide); }

} // namespace

FractionMulDivModel::FractionMulDivModel(MulDivOperation operation)
    : operation_(operation)
    , sheet_(blankSheet())
{
}

// Each problem's whole-number box is named and placed in every row, but
// only the mixed-number rows grade it.
Sheet FractionMulDivModel::blankSheet() const
{
    Sheet sheet;
    for (int p = 0; p < kProblems; ++p)
        sheet.problems.push_back({.title = ProblemTitle(p + 1),
                                  .answers = {{.part = u"せいすう", .graded = isMixed(p)}, {u"ぶんし"}, {u"ぶんぼ"}},
                                  .points = kPoints[p]});
    sheet.sections.push_back(Section::headed(heading(operation_), kProblems));
    return sheet;
}

// Each problem reads as its first fraction (with its whole part in the
// mixed rows), the sign and the second fraction as shown; the answers are
// known from the draw.
void FractionMulDivModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    const Grading g = *grade(Answers{});
    for (int p = 0; p < kProblems; ++p) {
        const int x = 2 * p;
        const int y = x + 1;
        Problem& problem = sheet_.problems[p];
        const std::u16string n = ShownInteger(shownNumerator(x));
        const std::u16string d = ShownInteger(shownDenominator(x));
        problem.pieces = {isMixed(p) ? Piece::mixed(ShownInteger(mixedWhole(p)), n, d) : Piece::fraction(n, d),
                          Piece::sign(std::u16string(sign(operation_))),
                          Piece::fraction(ShownInteger(shownNumerator(y)), ShownInteger(shownDenominator(y)))};
        const MixedNumber& e = g.expected[p];
        problem.answers[0].expected = shown(e.whole, !isMixed(p) || e.whole == 0);
        problem.answers[1].expected = shown(e.numerator, !e.hasFraction());
        problem.answers[2].expected = shown(e.denominator, !e.hasFraction());
    }
}

void FractionMulDivModel::start(int level, RandomSource& random)
{
    started_ = true;
    for (std::int32_t& t : tenths_)
        t = RandomInt(random, TenthsRange(level)) + 1;
    for (int i = 0; i < kFractions; ++i) {
        denominators_[i] = (RandomInt(random, DenominatorRange(level)) + 1) * 10;
        numerators_[i] = tenths_[i] * denominators_[i] / 10;
    }
    for (std::int32_t& w : wholes_)
        w = RandomInt(random, kWholeRange) + 1;
    describe();
    sheet_.choice = {.level = level};
}

std::int32_t FractionMulDivModel::mixedWhole(int problem) const
{
    return isMixed(problem) ? wholes_[problem == 2 ? 0 : 1] : 0;
}

std::int32_t FractionMulDivModel::hundredths(int problem) const
{
    const int x = 2 * problem;
    // A whole part of 2 with 3 tenths, times 4 tenths, gives (20 + 3) * 4 = 92, or 23 over 25 once
    // reduced.
    return (10 * mixedWhole(problem) + tenths_[x]) * tenths_[x + 1];
}

std::int32_t FractionMulDivModel::shownNumerator(int i) const
{
    return isShownUpsideDown(i) ? denominators_[i] : numerators_[i];
}

std::int32_t FractionMulDivModel::shownDenominator(int i) const
{
    return isShownUpsideDown(i) ? numerators_[i] : denominators_[i];
}

std::optional<FractionMulDivModel::Grading> FractionMulDivModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int p = 0; p < kProblems; ++p) {
        const int x = 2 * p;
        const MixedNumber e = SplitMixed(hundredths(p), 100);
        g.expected[p] = e;
        // A whole-number result is answered by its whole part alone: its
        // fraction boxes are left empty or hold 0, both read as 0.
        bool right = matches(e.numerator, typed.cells[x]) && matches(e.denominator, typed.cells[x + 1]);
        if (isMixed(p))
            right = right && matches(e.whole, typed.wholes[p]);
        g.correct[p] = right;
        if (right)
            g.score = static_cast<std::int16_t>(g.score + kPoints[p]);
    }
    return g;
}

// The level is read only at Start: the choice of the moment changes nothing.
bool FractionMulDivModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    std::vector<std::u16string> texts = typed;
    texts.resize(static_cast<std::size_t>(sheet_.answerCount()));
    Answers read;
    for (std::size_t p = 0; p < kProblems; ++p) {
        read.wholes[p] = ReadNumber(texts[3 * p]);
        read.cells[2 * p] = ReadNumber(texts[3 * p + 1]);
        read.cells[2 * p + 1] = ReadNumber(texts[3 * p + 2]);
    }
    const std::optional<Grading> g = grade(read);
    if (!g)
        return false;
    RecordGrade(sheet_, texts, g->correct, g->score);
    return true;
}

const ModelEntry kFractionMultiplicationModel{.form = u"Form9", .make = makeMultiplication};

const ModelEntry kFractionDivisionModel{.form = u"Form10", .make = makeDivision};

} // namespace sansu
