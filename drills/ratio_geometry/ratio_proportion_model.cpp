/*
 * Draws eight proportions and an applied question, lays them out as a sheet and marks what is
 * typed. start() draws the terms p_, q_ and t_, and describe() then rebuilds sheet_ from them. The
 * grade() that takes text reads it as numbers, hands them to the const grade() and records the
 * result in sheet_. Sheet and marking both take the answer from expected(), which goes by the same
 * arrangement() that places the box, so the two agree.
 */
#include "ratio_geometry/ratio_proportion_model.h"

#include "kernel/compare.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <algorithm>
#include <memory>

namespace sansu {
namespace {

using Arrangement = RatioProportionModel::Arrangement;

// The largest a and c a level may draw, both counted from 1; m stays within 1 to 5 at every level.
struct Ranges {
    int a;
    int c;
};

Ranges rangesFor(int level)
{
    if (level == 3)
        return {99, 49};
    if (level == 2)
        return {19, 19};
    // Level 1, and any value other than 2 or 3.
    return {9, 9};
}

// The four terms of a proportion, left to right: the known ratio P : Q, the
// given term T and the missing term (nothing: its box).
enum class Term { P, Q, T, Missing };

std::array<Term, 4> termsOf(Arrangement a)
{
    switch (a) {
    case Arrangement::MissingThird: return {Term::P, Term::Q, Term::Missing, Term::T};
    case Arrangement::MissingFourth: return {Term::P, Term::Q, Term::T, Term::Missing};
    case Arrangement::MissingFirst: return {Term::Missing, Term::T, Term::P, Term::Q};
    case Arrangement::MissingSecond: return {Term::T, Term::Missing, Term::P, Term::Q};
    }
    return {};
}

// The signs between the terms: "：", "＝", "：".
constexpr std::u16string_view kSigns[3] = {u"：", u"＝", u"："};

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<RatioProportionModel>(); }

} // namespace

Sheet RatioProportionModel::blankSheet()
{
    Sheet sheet;
    // Order matters: describe() and grade() take indexes 0 to 7 as proportions and kProportions as
    // the question. Full marks are 8 x 10 + 20 = 100.
    for (int i = 0; i < kProportions; ++i)
        sheet.problems.push_back({.title = ProblemTitle(i + 1), .answers = {{}}, .points = kTermPoints});
    sheet.problems.push_back({.title = u"おうようもんだい", .answers = {{}}, .points = kQuestionPoints});
    // Proportions 0 to 3 take a row each, 4 to 7 two to a row.
    sheet.sections = {Section::headed(kProportionsHeading, 4), {.problems = 4, .columns = 2},
                      Section::headed(kQuestionHeading, 1)};
    return sheet;
}

// The sheet of the terms drawn: each proportion as it reads, its missing
// term known from the start; the question in its words and numbers.
void RatioProportionModel::describe()
{
    // Pieces are appended below, so those of an earlier run must go first.
    sheet_ = blankSheet();
    sheet_.started = true;
    for (int i = 0; i < kProportions; ++i) {
        Problem& p = sheet_.problems[i];
        const std::array<Term, 4> terms = termsOf(arrangement(i));
        for (int k = 0; k < 4; ++k) {
            switch (terms[k]) {
            case Term::P: p.pieces.push_back(Piece::number(ShownSingle(p_[i]))); break;
            case Term::Q: p.pieces.push_back(Piece::number(ShownSingle(q_[i]))); break;
            case Term::T: p.pieces.push_back(Piece::number(ShownSingle(t_[i]))); break;
            case Term::Missing: p.pieces.push_back(Piece::box(0)); break;
            }
            if (k < 3)
                p.pieces.push_back(Piece::sign(std::u16string(kSigns[k])));
        }
        p.answers[0].expected = ShownSingle(expected(i, p_[i], q_[i], t_[i]));
    }
    Problem& question = sheet_.problems[kProportions];
    question.pieces = question_.pieces();
    question.answers[0].expected = ShownSingle(question_.expected());
}

RatioProportionModel::Arrangement RatioProportionModel::arrangement(int proportion)
{
    switch (proportion) {
    case 0:
    case 1: return Arrangement::MissingThird;
    case 2:
    case 3: return Arrangement::MissingFourth;
    case 4:
    case 5: return Arrangement::MissingFirst;
    // 6 and 7, but also any number out of range.
    default: return Arrangement::MissingSecond;
    }
}

void RatioProportionModel::start(int level, RandomSource& random)
{
    started_ = true;
    const Ranges r = rangesFor(level);
    for (int i = 0; i < kProportions; ++i) {
        // Separate statements fix the draw order a, m, c; reordering them would give other sheets
        // from the same random sequence.
        const int a = RandomInt(random, r.a) + 1;
        const int m = RandomInt(random, 5) + 1;
        const int c = RandomInt(random, r.c) + 1;
        // The ratio m a : 10 a always reduces to m : 10.
        p_[i] = static_cast<float>(m * a);
        q_[i] = static_cast<float>(10 * a);
        // The factor 10 keeps the answers whole. With a = 7, m = 3, c = 2 the terms are 21, 70 and
        // 60, and the gap is 60 x 21 / 70 = 18 or 60 x 70 / 21 = 200.
        t_[i] = static_cast<float>(10 * m * c);
    }
    question_.draw(random);
    describe();
    // Set after describe(), which replaces the whole sheet and would lose it.
    sheet_.choice = {.level = level};
}

// False means only that no sheet was drawn yet, and sheet_ is then left as it was; wrong answers
// still return true.
bool RatioProportionModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    Terms terms{};
    for (int i = 0; i < kProportions; ++i)
        terms[i] = ReadNumber(TypedAt(typed, i));
    const std::optional<Grading> g = grade(terms, ReadNumber(TypedAt(typed, kProportions)));
    if (!g)
        return false;
    std::array<bool, kProportions + 1> right{};
    std::copy(g->correct.begin(), g->correct.end(), right.begin());
    right[kProportions] = g->questionCorrect; // the applied question, last
    RecordGrade(sheet_, typed, right, g->score);
    return true;
}

// P / Q is m / 10, which binary can't hold exactly unless m is 5; rounding the double result to
// single brings back the whole number that the exact comparison needs. A gap on P's side
// multiplies by the ratio, one on Q's side divides.
float RatioProportionModel::expected(int proportion, float p, float q, float t)
{
    const double ratio = static_cast<double>(p) / static_cast<double>(q);
    const double term = static_cast<double>(t);
    switch (arrangement(proportion)) {
    case Arrangement::MissingThird: return ToSingle(ratio * term);
    case Arrangement::MissingFirst: return ToSingle(term * ratio);
    case Arrangement::MissingFourth:
    case Arrangement::MissingSecond: return ToSingle(term / ratio);
    }
    return 0.0f;
}

std::optional<RatioProportionModel::Grading> RatioProportionModel::grade(const Terms& typed, double typedQuestion) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    int score = 0;
    for (int i = 0; i < kProportions; ++i) {
        g.expected[i] = expected(i, p_[i], q_[i], t_[i]);
        g.correct[i] = EqualsExact(g.expected[i], typed[i]);
        if (g.correct[i])
            score += kTermPoints;
    }
    g.questionExpected = question_.expected();
    g.questionCorrect = question_.isCorrect(typedQuestion);
    if (g.questionCorrect)
        score += kQuestionPoints;
    g.score = static_cast<std::int16_t>(score);
    return g;
}

// The header's extern declaration gives this const external linkage; without it other files could
// not link to it.
const ModelEntry kRatioProportionModel{.form = u"Form11", .make = makeModel};

} // namespace sansu
