/*
 * Draws, describes and grades the hundred-square drill. Starting fills ten column numbers and ten
 * row numbers, and describe turns them into the hundred problems of the sheet, whose number of
 * problems stays the same from one start to the next. Grading works the answers out again from
 * those twenty numbers, by the operation chosen at that moment and not the one drawn for, then
 * writes answers, marks and score back to the sheet. Both directions use combine, so the answers
 * described and graded follow one rule. Nothing can be graded until numbers have been drawn or
 * set.
 */
#include "hundred/hundred_square_model.h"

#include "kernel/compare.h"
#include "kernel/integer_math.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"

#include <algorithm>
#include <memory>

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

// Indexed by the Operation value and by the level less one, so subtraction at level 2 is
// kDraws[1][1]. The rows must stay in the order of Operation.
constexpr Draws kDraws[4][3] = {
    {{{199, 1}, {99, 1}}, {{399, 101}, {399, 101}}, {{899, 101}, {899, 101}}},  // addition
    {{{299, 101}, {99, 1}}, {{299, 301}, {249, 1}}, {{499, 501}, {499, 1}}},    // subtraction
    {{{99, 1}, {9, 1}}, {{99, 1}, {99, 1}}, {{399, 1}, {249, 1}}},              // multiplication
    {{{9, 11}, {8, 2}}, {{19, 20}, {18, 2}}, {{49, 50}, {49, 1}}},              // division
};

// For multiplication and division an empty box is not wrong in itself: it is compared as 0.
bool emptyIsWrong(Operation operation)
{
    return operation == Operation::Addition || operation == Operation::Subtraction;
}

// Clamped because the value goes on to index kDraws and kOperations: 7 becomes 3, Division, and -1
// becomes 0, Addition.
Operation operationOf(const Choice& choice) { return static_cast<Operation>(std::clamp(choice.operation, 0, 3)); }

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<HundredSquareModel>(); }

} // namespace

const ModelEntry kHundredSquareModel{
    .form = u"Form15",
    .operations = HundredSquareModel::kOperations,
    .spokenOperations = HundredSquareModel::kSpokenOperations,
    .make = makeModel};

std::u16string_view HundredSquareModel::sign(Operation operation)
{
    switch (operation) {
    case Operation::Addition: return u"＋";
    case Operation::Subtraction: return u"－";
    case Operation::Multiplication: return u"×";
    case Operation::Division: break;
    }
    return u"÷";
}

std::u16string_view HundredSquareModel::instruction(Operation operation, int level)
{
    switch (operation) {
    case Operation::Addition: return u"みどり色《いろ》のカズと き色《いろ》のカズを たしてください。";
    case Operation::Subtraction: return u"みどりのカズからき色《いろ》のカズを ひいてください。";
    case Operation::Multiplication: return u"みどり色《いろ》のカズと き色《いろ》のカズを かけてください。";
    case Operation::Division: break;
    }
    return level == 1 ? u" わり算《ざん》 、 答《こた》えだけ\u3000あまりはいらないよ！\u3000"
                      : u"  わり算《ざん》 、答《こた》えだけ\u3000あまりはいらない！";
}

// The sheet of the numbers drawn: each box reads as its column's number, the
// sign and its row's number, and expects their answer by the operation drawn.
// The board's problems are kept from sheet to sheet: only what was drawn,
// typed and graded changes.
void HundredSquareModel::describe(Operation operation, int level)
{
    Section& instructed = sheet_.sections.front();
    instructed.heading = ShownText(instruction(operation, level));
    // The spoken text keeps the readings in 《》, while the heading goes through ShownText.
    instructed.spoken = instruction(operation, level);
    sheet_.started = true;
    sheet_.choice = {.level = level, .operation = static_cast<int>(operation)};
    sheet_.operation = kOperations[static_cast<std::size_t>(operation)];
    // A new sheet has no score yet; the marks and typed answers are cleared box by box further on.
    sheet_.score.reset();
    // The twenty numbers are turned into text once, ahead of the loops, instead of twice for each
    // of the hundred boxes.
    std::array<std::u16string, kSize> columns;
    std::array<std::u16string, kSize> rows;
    for (int i = 0; i < kSize; ++i) {
        columns[i] = ShownSingle(columns_[i]);
        rows[i] = ShownSingle(rows_[i]);
    }
    const std::u16string shownSign(sign(operation));
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            Problem& p = sheet_.problems[static_cast<std::size_t>(BoardProblem(r, c))];
            p.pieces = {Piece::number(columns[c]), Piece::sign(shownSign), Piece::number(rows[r])};
            p.answers[0].expected = ShownSingle(combine(operation, columns_[c], rows_[r]));
            p.answers[0].typed.clear();
            p.right.reset();
        }
    }
}

// Takes given numbers in place of random ones; they are described as level 1 and can be graded
// like drawn ones.
void HundredSquareModel::setNumbers(const Numbers& columns, const Numbers& rows, Operation drawn)
{
    columns_ = columns;
    rows_ = rows;
    started_ = true;
    describe(drawn, 1);
}

void HundredSquareModel::start(const Choice& choice, RandomSource& random)
{
    start(operationOf(choice), choice.level, random);
}

bool HundredSquareModel::grade(const Choice& now, const std::vector<std::u16string>& typed)
{
    Typed read{};
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const auto i = static_cast<std::size_t>(BoardProblem(r, c));
            // The typed texts come row by row. An empty text, or one beyond the end of a short
            // list, stays without a value, which the marking tells apart from a typed 0.
            if (i < typed.size() && !typed[i].empty())
                read[r][c] = ReadNumber(typed[i]);
        }
    }
    const Operation operation = operationOf(now);
    const std::optional<Grading> g = grade(operation, read);
    // Before the first start there is nothing to grade, and the sheet is left as it was.
    if (!g)
        return false;
    // The sheet keeps the choice it was drawn with; its answers, and so its
    // operation's name, are the ones of the operation graded by.
    sheet_.operation = kOperations[static_cast<std::size_t>(operation)];
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const auto i = static_cast<std::size_t>(BoardProblem(r, c));
            Problem& p = sheet_.problems[i];
            // cells_ was filled by the grading call just made. This replaces the answer written at
            // the start: 12 and 5 drawn for addition expected 17, but graded by multiplication
            // they expect 60.
            p.answers[0].expected = ShownSingle(cells_[r][c]);
            p.answers[0].typed = i < typed.size() ? typed[i] : std::u16string();
            p.right = g->correct[r][c];
        }
    }
    sheet_.score = g->score;
    return true;
}

void HundredSquareModel::start(Operation operation, int level, RandomSource& random)
{
    started_ = true;
    // Keeps the table index within 0 to 2, and the clamped level is also the one the sheet
    // records.
    level = std::clamp(level, 1, 3);
    const Draws& d = kDraws[static_cast<int>(operation)][level - 1];
    cells_ = {};
    // For division the column number is built as quotient times row number, so the boxes on the
    // diagonal divide evenly: quotient 12 and row number 5 give column number 60. Elsewhere a
    // remainder may be left over.
    if (operation == Operation::Division) {
        for (int i = 0; i < kSize; ++i) {
            const float quotient = d.first.from(random);
            rows_[i] = d.row.from(random);
            columns_[i] = quotient * rows_[i];
        }
    } else {
        // The ten columns are drawn before the ten rows, whereas division alternates quotient and
        // row number. Changing the order would give other numbers for the same random sequence.
        for (float& c : columns_)
            c = d.first.from(random);
        for (float& r : rows_)
            r = d.row.from(random);
    }
    describe(operation, level);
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
    // Integer division drops the remainder, as the instruction tells the pupil to: 60 by 7 gives
    // 8.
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
            // With 50 over 120, division expects 0 and an empty box is right; with 50 less 50,
            // subtraction also expects 0, but an empty box is wrong.
            const bool filled = box.has_value() || !emptyIsWrong(operation);
            g.correct[r][c] = filled && EqualsSingle(cells_[r][c], box.value_or(0.0));
            if (g.correct[r][c])
                ++g.score;
        }
    }
    return g;
}

} // namespace sansu
