/*
 * Draws one number per column, builds the sheet with its expected results, and grades typed
 * answers. A start stores the operation, the steps and the tops, and then describe rebuilds the
 * sheet from them. The const grade recomputes the results from the same stored numbers, and
 * describe takes its expected answers from it too, so what is shown and what is graded agree. The
 * other grade turns texts into numbers, calls the const one and records the marks on the sheet.
 * Nothing can be graded until a start has run.
 */
#include "elevator/add_subtract_elevator_model.h"

#include "elevator/elevator_sheet.h"
#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"

#include <memory>

namespace sansu {
namespace {

// One level's range, from first to first + count - 1: {899, 101} gives 101 to 999.
struct LevelDraw {
    int count; // RandomInt(count)
    int first; // the smallest number drawn
};

// Level 3 reaches 909999, whose seventh multiple 6369993 is still below 2^24,
// so all sums stay exact in single precision.
constexpr LevelDraw kLevels[3] = {{99, 1}, {899, 101}, {899999, 10001}};

// The operations to choose from, as the window names them: the choice's index.
constexpr std::u16string_view kOperations[] = {u"たし算", u"ひき算"};
constexpr std::u16string_view kSpokenOperations[] = {u"たし算《ざん》", u"ひき算《ざん》"};
// What a screen reader calls each column.
constexpr std::u16string_view kColumns[] = {u"ひだり", u"みぎ"};

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<AddSubtractElevatorModel>(); }

float draw(int level, RandomSource& random)
{
    // A level outside 1 to 3 uses the first row instead of reading past the table, so level 4
    // draws from 1 to 99.
    const LevelDraw& d = kLevels[level >= 1 && level <= 3 ? level - 1 : 0];
    return static_cast<float>(RandomInt(random, d.count) + d.first);
}

} // namespace

void AddSubtractElevatorModel::start(ElevatorOperation op, int level, RandomSource& random)
{
    // This has to be set before describe runs, because describe dereferences the result of grade,
    // which is empty while started_ is false.
    started_ = true;
    operation_ = op;
    // Subtraction starts at 6n so that six steps end exactly at 0: for n = 7 the top is 42 and the
    // results are 35, 28, 21, 14, 7, 0. Addition starts at 7 and ends at 49.
    for (Side side : {Side::Left, Side::Right}) {
        const float n = draw(level, random);
        step_[index(side)] = n;
        top_[index(side)] = op == ElevatorOperation::Subtract ? 6.0f * n : n;
    }
    describe(level);
}

void AddSubtractElevatorModel::start(const Choice& choice, RandomSource& random)
{
    // An operation index other than 1 counts as addition.
    start(choice.operation == 1 ? ElevatorOperation::Subtract : ElevatorOperation::Add, choice.level, random);
}

Sheet AddSubtractElevatorModel::blankSheet()
{
    Sheet sheet;
    // The quotient picks the column and the remainder the step: k = 8 is the right column's step
    // 2, counted from 0.
    for (int k = 0; k < kResults; ++k)
        sheet.problems.push_back(
            {.title = ElevatorStepTitle(kColumns[k / kSteps], k % kSteps), .answers = {{}}, .points = points(k)});
    sheet.sections = {Section::headed(kElevatorInstruction, kSteps),
                      {.problems = kSteps}};
    return sheet;
}

// The sheet of the numbers drawn: the left column's steps, then the right
// one's, each with its sign; every result is known from the start.
void AddSubtractElevatorModel::describe(int level)
{
    const bool subtract = operation_ == ElevatorOperation::Subtract;
    // Replacing the whole sheet drops the answers and marks recorded for the previous round.
    sheet_ = blankSheet();
    sheet_.started = true;
    sheet_.choice = {.level = level, .operation = subtract ? 1 : 0};
    sheet_.operation = std::u16string(kOperations[subtract ? 1 : 0]);
    const Piece sign = Piece::sign(subtract ? u"－" : u"＋");
    // Called only for the expected results; the marks and score it gives these placeholder answers
    // are ignored.
    const ElevatorGrading<float> expected = *grade(Answers{});
    for (Side side : {Side::Left, Side::Right}) {
        const Piece top = Piece::number(ShownSingle(this->top(side)));
        const Piece number = Piece::number(ShownSingle(step(side)));
        for (int s = 0; s < kSteps; ++s) {
            const auto k = static_cast<std::size_t>(index(side) * kSteps + s);
            Problem& p = sheet_.problems[k];
            p.pieces = ElevatorStepPieces(s, top, sign, number);
            p.answers[0].expected = ShownSingle(expected.expected[k]);
        }
    }
}

ElevatorColumn<float> AddSubtractElevatorModel::column(Side side) const
{
    // The parentheses matter: they make kSteps copies of the step, where braces would make a list
    // of just two numbers.
    return {.top = top(side), .operands = std::vector<float>(kSteps, step(side))};
}

std::optional<ElevatorGrading<float>> AddSubtractElevatorModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    std::array<ElevatorItem<float>, kResults> items{};
    for (Side side : {Side::Left, Side::Right}) {
        const auto results = ElevatorResults(column(side), operation_);
        for (int s = 0; s < kSteps; ++s) {
            // Items must run from top to bottom within a column, since withPrevious looks at the
            // index just before: item 11 depends on item 10.
            const int k = static_cast<int>(index(side)) * kSteps + s;
            items[static_cast<std::size_t>(k)] = {
                .expected = results[static_cast<std::size_t>(s)],
                .points = points(k),
                .withPrevious = operation_ == ElevatorOperation::Subtract && s == kSteps - 1,
            };
        }
    }
    return GradeElevator(items, typed);
}

bool AddSubtractElevatorModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    // Boxes without a text keep the value 0, and texts beyond the twelfth are ignored.
    Answers read{};
    for (std::size_t k = 0; k < read.size() && k < typed.size(); ++k)
        read[k] = ReadNumber(typed[k]);
    const std::optional<ElevatorGrading<float>> g = grade(read);
    if (!g)
        return false;
    // The sheet receives the texts as typed, not the numbers read from them. Before the first
    // start it is left untouched.
    RecordGrade(sheet_, typed, g->correct, g->score);
    return true;
}

const ModelEntry kAddSubtractElevatorModel{
    .form = u"Form14", .operations = kOperations, .spokenOperations = kSpokenOperations, .make = makeModel};

} // namespace sansu
