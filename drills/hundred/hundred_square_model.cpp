#include "hundred/hundred_square_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"

#include <algorithm>

namespace sansu {
namespace {

// RandomInt(n) + offset.
struct Draw {
    int n;
    int offset;

    float from(RandomSource& random) const { return static_cast<float>(RandomInt(random, n) + offset); }
};

// Per operation and level: the column number and the row number; for
// division the quotient and the row number.
struct Draws {
    Draw first;
    Draw row;
};

constexpr Draws kDraws[4][3] = {
    {{{199, 1}, {99, 1}}, {{399, 101}, {399, 101}}, {{899, 101}, {899, 101}}},  // addition
    {{{299, 101}, {99, 1}}, {{299, 301}, {249, 1}}, {{499, 501}, {499, 1}}},    // subtraction
    {{{99, 1}, {9, 1}}, {{99, 1}, {99, 1}}, {{399, 1}, {249, 1}}},              // multiplication
    {{{9, 11}, {8, 2}}, {{19, 20}, {18, 2}}, {{49, 50}, {49, 1}}},              // division
};

bool emptyIsWrong(Operation operation)
{
    return operation == Operation::Addition || operation == Operation::Subtraction;
}

} // namespace

void HundredSquareModel::start(Operation operation, int level, RandomSource& random)
{
    started_ = true;
    const Draws& d = kDraws[static_cast<int>(operation)][std::clamp(level, 1, 3) - 1];
    cells_ = {};
    if (operation == Operation::Division) {
        for (int i = 0; i < kSize; ++i) {
            const float quotient = d.first.from(random);
            rows_[i] = d.row.from(random);
            columns_[i] = quotient * rows_[i];
        }
        return;
    }
    for (float& c : columns_)
        c = d.first.from(random);
    for (float& r : rows_)
        r = d.row.from(random);
}

float HundredSquareModel::combine(Operation operation, float column, float row)
{
    switch (operation) {
    case Operation::Addition: return column + row;
    case Operation::Subtraction: return column - row;
    case Operation::Multiplication: return column * row;
    case Operation::Division: break;
    }
    // Whole numbers first; 64 bits so that no quotient of 32-bit values overflows.
    // Nothing divides by 0: such a quotient is taken as 0.
    const std::int64_t divisor = RoundToInt32(row);
    if (divisor == 0)
        return 0.0f;
    return static_cast<float>(RoundToInt32(column) / divisor);
}

std::optional<HundredSquareModel::Grading> HundredSquareModel::grade(Operation operation, const Typed& typed)
{
    if (!started_)
        return std::nullopt;
    Grading g;
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r < kSize; ++r) {
            cells_[r][c] = combine(operation, columns_[c], rows_[r]);
            const std::optional<double>& box = typed[r][c];
            const bool filled = box.has_value() || !emptyIsWrong(operation);
            g.correct[r][c] = filled && EqualsSingle(cells_[r][c], box.value_or(0.0));
            if (g.correct[r][c])
                ++g.score;
        }
    }
    return g;
}

namespace {
constexpr std::u16string_view kHundredSquareOperations[] = {u"たし算", u"ひき算", u"かけ算", u"わり算"};
} // namespace

const ModelEntry kHundredSquareModel{.form = u"Form15", .operations = kHundredSquareOperations};

} // namespace sansu
