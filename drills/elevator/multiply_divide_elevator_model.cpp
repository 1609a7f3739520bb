#include "elevator/multiply_divide_elevator_model.h"

#include "elevator/elevator_sheet.h"
#include "kernel/random_source.h"
#include "sheet/shown_text.h"

#include <algorithm>
#include <memory>

namespace sansu {
namespace {

using Model = MultiplyDivideElevatorModel;

constexpr Model::LevelDraw kLevels[3] = {
    {.nCount = 9, .nFirst = 1, .mCount = 9, .mFirst = 1, .scale = 1},       // 1 .. 9 and 1 .. 9
    {.nCount = 89, .nFirst = 10, .mCount = 16, .mFirst = 10, .scale = 10},  // 1.0 .. 9.8 and 1.0 .. 2.5
    {.nCount = 89, .nFirst = 10, .mCount = 16, .mFirst = 10, .scale = 100}, // 0.10 .. 0.98 and 0.10 .. 0.25
};

// What a screen reader calls each column.
constexpr std::u16string_view kProductColumn = u"かけざん";
constexpr std::u16string_view kLadderColumn = u"わりざん";

// The instruction of level 1, and of the levels of decimals. Decimals are
// exact here, so levels 2 and 3 need no apology for them.
constexpr std::u16string_view kWholeInstruction = u"上《うえ》から下《した》に かけ算《ざん》、 わり算《ざん》をしてください！　";
constexpr std::u16string_view kDecimalInstruction =
    u"上《うえ》から下《した》に　小数《しょうすう》の　かけ算《ざん》、わり算《ざん》を　してください！　";

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<Model>(); }

Exact draw(int count, int first, int scale, RandomSource& random)
{
    // At level 2 a random 13 becomes 13 + 10 = 23 over 10, which is 2.3 without rounding.
    return ExactRatio(RandomInt(random, count) + first, scale);
}

} // namespace

const Model::LevelDraw& MultiplyDivideElevatorModel::levelDraw(int level)
{
    // A level outside 1 to 3 gets the first row instead of an index beyond the table.
    return kLevels[level >= 1 && level <= 3 ? level - 1 : 0];
}

void MultiplyDivideElevatorModel::start(int level, RandomSource& random)
{
    started_ = true;
    const LevelDraw& d = levelDraw(level);
    n_ = draw(d.nCount, d.nFirst, d.scale, random);
    m_ = draw(d.mCount, d.mFirst, d.scale, random);

    ElevatorColumn<Exact> products{.top = n_, .operands = {}};
    for (int s = 0; s < kProducts; ++s)
        products.operands.emplace_back(multiplier(s));

    // 9 x 8 x ... x 2 x m: divided by 2, 3, ... 8 it leaves 9m, and by 9 m.
    Exact whole = m_;
    for (int r = 0; r < kDivisors; ++r)
        whole *= divisor(r);
    dividend_ = whole;
    ElevatorColumn<Exact> ladder{.top = dividend_, .operands = {}};
    for (int r = 0; r < kQuotients; ++r)
        ladder.operands.emplace_back(divisor(r));

    const std::vector<Exact> left = ElevatorResults(products, ElevatorOperation::Multiply);
    const std::vector<Exact> right = ElevatorResults(ladder, ElevatorOperation::Divide);
    std::copy(left.begin(), left.end(), results_.begin());
    std::copy(right.begin(), right.end(), results_.begin() + kProducts);
    describe(level);
}

Sheet MultiplyDivideElevatorModel::blankSheet()
{
    Sheet sheet;
    for (int k = 0; k < kResults; ++k) {
        const bool product = k < kProducts;
        sheet.problems.push_back({.title = ElevatorStepTitle(product ? kProductColumn : kLadderColumn,
                                                             product ? k : k - kProducts),
                                  .answers = {{}},
                                  .points = points(k)});
    }
    sheet.sections = {Section::headed(kElevatorInstruction, kProducts), {.problems = kQuotients}};
    return sheet;
}

// The sheet of the numbers drawn. A product step reads as the number above,
// "×" and the multiplier; a ladder step as the number above, "わる" (said
// only: the ladder shows no sign) and the divisor of the row above it. The
// last divisor 9 and m at the ladder's foot, under the last box, are shown
// but asked by no step.
void MultiplyDivideElevatorModel::describe(int level)
{
    sheet_ = blankSheet();
    sheet_.started = true;
    sheet_.choice = {.level = level};
    sheet_.sections[0] = Section::headed(level == 1 ? kWholeInstruction : kDecimalInstruction, kProducts);
    const Piece times = Piece::sign(u"×");
    const Piece divided = Piece::said(u"わる");
    for (int k = 0; k < kResults; ++k) {
        Problem& p = sheet_.problems[static_cast<std::size_t>(k)];
        if (k < kProducts)
            p.pieces = ElevatorStepPieces(k, Piece::number(ShownExact(n_)), times,
                                          Piece::number(ShownExact(Exact(multiplier(k)))));
        else
            p.pieces = ElevatorStepPieces(k - kProducts, Piece::number(ShownExact(dividend_)), divided,
                                          Piece::number(ShownExact(Exact(divisor(k - kProducts)))));
        p.answers[0].expected = ShownExact(results_[static_cast<std::size_t>(k)]);
    }
    std::vector<Piece>& foot = sheet_.problems.back().pieces;
    for (const Piece& piece : {Piece::box(0), Piece::number(ShownExact(Exact(divisor(kDivisors - 1)))),
                               Piece::number(ShownExact(m_))})
        foot.push_back(Piece::unspoken(piece));
}

std::int16_t MultiplyDivideElevatorModel::points(int result)
{
    if (result < kProducts)
        return result == kProducts - 1 ? 10 : 8;
    return result == kResults - 1 ? 8 : 7;
}

std::optional<ElevatorGrading<Exact>> MultiplyDivideElevatorModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    std::array<ElevatorItem<Exact>, kResults> items{};
    // withPrevious stays false, so each step is judged alone and a wrong answer does not cost the
    // points of the steps below it.
    for (int k = 0; k < kResults; ++k)
        items[static_cast<std::size_t>(k)] = {.expected = results_[static_cast<std::size_t>(k)], .points = points(k)};
    return GradeElevator(items, typed);
}

bool MultiplyDivideElevatorModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    Answers read{};
    for (std::size_t k = 0; k < read.size() && k < typed.size(); ++k)
        read[k] = ReadExact(typed[k]);
    const std::optional<ElevatorGrading<Exact>> g = grade(read);
    if (!g)
        return false;
    RecordGrade(sheet_, typed, g->correct, g->score);
    return true;
}

const ModelEntry kMultiplyDivideElevatorModel{.form = u"Form17", .make = makeModel};

} // namespace sansu
