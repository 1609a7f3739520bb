#include "number/multiples_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <cmath>
#include <memory>

namespace sansu {
namespace {

int rangeFor(int level) { return level == 3 ? 49 : (level == 2 ? 19 : 9); }

// The second common multiple: stepping through the multiples of the larger
// number, the smaller one divides every (smaller / gcd)-th of them, so the
// second such multiple is reached after twice that many steps. The only
// multiple of 0 is 0.
float secondCommonMultiple(float a, float b)
{
    const std::int64_t step = RoundToInt32(a <= b ? b : a);
    const std::int64_t test = RoundToInt32(a <= b ? a : b);
    if (step == 0 || test == 0)
        return 0.0f;
    const std::int64_t steps = 2 * (std::llabs(test) / std::gcd(std::llabs(step), std::llabs(test)));
    // In double: far outside the drill's draws the product no longer fits 64 bits.
    return static_cast<float>(static_cast<double>(step) * static_cast<double>(steps));
}

// The smallest divisor above 1, by trying 2, 3, 4 and so on up to the square
// root; past it, the number is its own smallest divisor. A number below 2
// has no divisor above 1 but itself (1 is answered by 1).
float secondSmallestDivisor(float a)
{
    const std::int64_t n = RoundToInt32(a);
    if (n < 2)
        return static_cast<float>(n);
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return static_cast<float>(d);
    return static_cast<float>(n);
}

// What each problem asks of its numbers, said after them.
const char16_t* askedOf(int problem)
{
    if (problem < 2)
        return u"の ばいすうで、 ちいさい ほうから 3ばんめ";
    if (problem < 4)
        return u"の こうばいすうで、 ちいさい ほうから 2ばんめ";
    if (problem < 6)
        return u"の やくすうで、 ちいさい ほうから 2ばんめ";
    if (problem < 8)
        return u"の こうやくすうで、 いちばん おおきい かず";
    if (problem < 12)
        return u"の さいしょう こうばいすう";
    return u"の さいだい こうやくすう";
}

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<MultiplesModel>(); }

} // namespace

const ModelEntry kMultiplesModel{.form = u"Form3", .make = makeModel};

const std::array<std::u16string_view, 6> MultiplesModel::kHeadings{
    u"1)  次《つぎ》の数《かず》の倍数《ばいすう》を小《ちい》さい順《じゅん》 からに３番目《ばんめ》をこたえて ますにいれてください。",
    u"２)  次《つぎ》の数《かず》の公倍数《こうばいすう》 の小《ちい》さい順《じゅん》から２番目《ばんめ》をこたえて  ますにいれてください。",
    u"3)  次《つぎ》の数《かず》の約数《やくすう》小《ちい》さい順《じゅん》 からに２番目《ばんめ》をこたえて ますにいれてください。",
    u"４)  次《つぎ》の数《かず》の公約数《こうやくすう》 の大《おお》きい順《じゅん》から1番目《ばんめ》の数《かず》 をこたえて ますにいれてください。",
    u"５)  次《つぎ》の数《かず》の最小公倍数《さいしょうこうばいすう》 を こたえて ますにいれてください。",
    u"６)  次《つぎ》の数《かず》の最大公約数《さいだいこうやくすう》 を こたえて ますにいれてください。",
};

Sheet MultiplesModel::blankSheet()
{
    Sheet sheet;
    for (int i = 0; i < kProblems; ++i)
        sheet.problems.push_back({.title = ProblemTitle(i + 1), .answers = {{}},
                                  .points = static_cast<std::int16_t>(points(i))});
    constexpr int kSectionProblems[6] = {2, 2, 2, 2, 4, 4};
    for (int k = 0; k < 6; ++k)
        sheet.sections.push_back(Section::headed(kHeadings[k], kSectionProblems[k], 2));
    return sheet;
}

void MultiplesModel::setNumbers(const Values& a, const Values& b)
{
    a_ = a;
    b_ = b;
    started_ = true;
    describe();
}

// The sheet of the numbers drawn: each problem reads as its numbers and what
// it asks of them; its answer is known from the start.
void MultiplesModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    for (int i = 0; i < kProblems; ++i) {
        Problem& p = sheet_.problems[i];
        p.pieces.push_back(Piece::number(ShownSingle(a_[i])));
        if (hasSecondNumber(i)) {
            p.pieces.push_back(Piece::said(u"と"));
            p.pieces.push_back(Piece::number(ShownSingle(b_[i])));
        }
        p.pieces.push_back(Piece::said(askedOf(i)));
        p.answers[0].expected = ShownSingle(expected(i, a_[i], b_[i]));
    }
}

bool MultiplesModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    Answers read{};
    for (int i = 0; i < kProblems; ++i)
        read[i] = ReadNumber(TypedAt(typed, i));
    const std::optional<Grading> g = grade(read);
    if (!g)
        return false;
    RecordGrade(sheet_, typed, g->correct, g->score);
    return true;
}

void MultiplesModel::start(int level, RandomSource& random)
{
    started_ = true;
    const int range = rangeFor(level);
    for (float& x : a_)
        x = static_cast<float>(RandomInt(random, range) + 1);
    b_.fill(0.0f);
    for (int i = 0; i < kProblems; ++i)
        if (hasSecondNumber(i))
            b_[i] = static_cast<float>(RandomInt(random, range) + 1);
    describe();
    sheet_.choice = {.level = level};
}

float MultiplesModel::expected(int problem, float a, float b)
{
    if (problem < 2)
        return a * 3.0f;
    if (problem < 4)
        return secondCommonMultiple(a, b);
    if (problem < 6)
        return secondSmallestDivisor(a);

    const std::int32_t g = Gcd(RoundToInt32(a), RoundToInt32(b));
    const float q = static_cast<float>(RoundToInt32(a)) / static_cast<float>(g);
    if (problem >= 8 && problem <= 11)
        return b * q; // the least common multiple
    return a / q;     // the greatest common divisor
}

std::optional<MultiplesModel::Grading> MultiplesModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int i = 0; i < kProblems; ++i) {
        g.expected[i] = expected(i, a_[i], b_[i]);
        g.correct[i] = EqualsExact(g.expected[i], typed[i]);
        if (g.correct[i])
            g.score = static_cast<std::int16_t>(g.score + points(i));
    }
    return g;
}

} // namespace sansu
