#include "fraction/fraction_add_sub_model.h"

#include "fraction/tenths_draws.h"
#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <memory>
#include <utility>

namespace sansu {
namespace {

struct Reduced {
    float numerator = 0.0f;
    float denominator = 0.0f;
};

// A number of tenths in lowest terms. Gcd(r, 10) is never 0, since the loop
// runs at least once with 10 as its divisor.
Reduced reduceTenths(float tenths)
{
    const float g = static_cast<float>(Gcd(RoundToInt32(tenths), 10));
    return {tenths / g, 10.0f / g};
}

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<FractionAddSubModel>(); }

// The whole part of a sum as Grade shows it: nothing for a sum of at most one.
std::u16string shownWhole(float whole) { return whole != 0.0f ? ShownSingle(whole) : std::u16string(); }

} // namespace

const std::array<std::u16string_view, 2> FractionAddSubModel::kHeadings{
    u"１）分数《ぶんすう》　の　たし算《ざん》、ひき算《ざん》　を　して　約分《やくぶん》をしてください。",
    u"2)　応用《おうよう》問題《もんだい》  こたえ を オレンジますにいれてください。",
};

// The five problems, then the question; an addition's boxes are its whole
// part, then numerator over denominator.
Sheet FractionAddSubModel::blankSheet()
{
    Sheet sheet;
    for (int p = 0; p < kProblems; ++p) {
        Problem problem{.title = ProblemTitle(p + 1), .points = kFractionPoints};
        if (isAddition(p))
            problem.answers.push_back({.part = u"せいすう"});
        problem.answers.push_back({.part = u"ぶんし"});
        problem.answers.push_back({.part = u"ぶんぼ"});
        sheet.problems.push_back(std::move(problem));
    }
    sheet.problems.push_back({.title = u"おうようもんだい", .answers = {{}}, .points = kQuestionPoints});
    sheet.sections = {Section::headed(kHeadings[0], kProblems), Section::headed(kHeadings[1], 1)};
    return sheet;
}

// Each problem reads as its two fractions with the sign between; the
// question as its words and numbers. The answers are known from the draw.
void FractionAddSubModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    const Grading g = *grade(Answers{});
    for (int p = 0; p < kProblems; ++p) {
        const int x = 2 * p;
        const int y = x + 1;
        Problem& problem = sheet_.problems[p];
        problem.pieces = {Piece::fraction(ShownSingle(numerators_[x]), ShownSingle(denominators_[x])),
                          Piece::sign(std::u16string(sign(p))),
                          Piece::fraction(ShownSingle(numerators_[y]), ShownSingle(denominators_[y]))};
        std::size_t a = 0;
        if (isAddition(p))
            problem.answers[a++].expected = shownWhole(g.whole[p]);
        problem.answers[a++].expected = ShownSingle(g.expected[x]);
        problem.answers[a].expected = ShownSingle(g.expected[y]);
    }
    Problem& question = sheet_.problems[kProblems];
    question.pieces = question_.pieces();
    question.answers[0].expected = ShownSingle(question_.expected());
}

void FractionAddSubModel::start(int level, RandomSource& random)
{
    started_ = true;
    for (float& t : tenths_)
        t = static_cast<float>(RandomInt(random, TenthsRange(level)) + 1);
    for (int i = 0; i < kOperands; ++i) {
        denominators_[i] = static_cast<float>((RandomInt(random, DenominatorRange(level)) + 1) * 10);
        numerators_[i] = tenths_[i] * (denominators_[i] / 10.0f); // D is in tens: exact
    }
    for (int p = kAdditions; p < kProblems; ++p) {
        const int x = 2 * p;
        const int y = x + 1;
        if (tenths_[x] < tenths_[y]) {
            std::swap(tenths_[x], tenths_[y]);
            std::swap(numerators_[x], numerators_[y]);
            std::swap(denominators_[x], denominators_[y]);
        }
    }
    question_.draw(random);
    describe();
    sheet_.choice = {.level = level};
}

void FractionAddSubModel::start(const Choice& choice, RandomSource& random) { start(choice.level, random); }

// The level is read only at Start: the choice of the moment changes nothing.
bool FractionAddSubModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    std::vector<std::u16string> texts = typed;
    texts.resize(static_cast<std::size_t>(sheet_.answerCount()));
    Answers read;
    std::size_t i = 0;
    for (int p = 0; p < kProblems; ++p) {
        if (isAddition(p))
            read.wholes[p] = ReadNumber(texts[i++]);
        for (int k = 2 * p; k < 2 * p + 2; ++k, ++i)
            if (!texts[i].empty())
                read.cells[k] = ReadNumber(texts[i]);
    }
    read.question = ReadNumber(texts[i]);
    const std::optional<Grading> g = grade(read);
    if (!g)
        return false;
    RecordGrade(sheet_, texts, g->correct, g->score);
    return true;
}

std::optional<FractionAddSubModel::Grading> FractionAddSubModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int p = 0; p < kProblems; ++p) {
        const int x = 2 * p;
        const int y = x + 1;
        bool right = false;
        if (isAddition(p)) {
            const float sum = tenths_[x] + tenths_[y];
            // Exactly one stays the fraction 1 over 1; only a larger sum has a whole part.
            const float whole = sum > 10.0f ? 1.0f : 0.0f;
            const Reduced r = reduceTenths(sum - whole * 10.0f);
            g.expected[x] = r.numerator;
            g.expected[y] = r.denominator;
            g.whole[p] = whole;
            // An empty box reads as 0 here, like any box read as a number.
            right = EqualsExact(r.numerator, typed.cells[x].value_or(0.0))
                && EqualsExact(r.denominator, typed.cells[y].value_or(0.0))
                && EqualsExact(whole, typed.wholes[p]);
        } else {
            Reduced r = reduceTenths(tenths_[x] - tenths_[y]);
            if (r.numerator == 0.0f)
                r.denominator = 0.0f; // no difference is expected as 0 over 0
            g.expected[x] = r.numerator;
            g.expected[y] = r.denominator;
            // An empty cell matches nothing, not even an expected 0.
            right = typed.cells[x] && typed.cells[y] && EqualsExact(r.numerator, *typed.cells[x])
                && EqualsExact(r.denominator, *typed.cells[y]);
        }
        g.correct[p] = right;
        if (right)
            g.score = static_cast<std::int16_t>(g.score + kFractionPoints);
    }
    g.correct[kProblems] = question_.isCorrect(typed.question);
    if (g.correct[kProblems])
        g.score = static_cast<std::int16_t>(g.score + kQuestionPoints);
    return g;
}

const ModelEntry kFractionAddSubModel{.form = u"Form6", .make = makeModel};

} // namespace sansu
