#include "ratio_geometry/geometry_model.h"

#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "kernel/shown_answer.h"
#include "ratio_geometry/geometry_templates.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <memory>

namespace sansu {
namespace {

// A from 1 to a, B from 1 to b, C from cFrom to cFrom + c - 1.
struct Ranges {
    int a;
    int b;
    int c;
    int cFrom;
};

Ranges rangesFor(int level)
{
    if (level == 3)
        return {39, 39, 49, 6};
    if (level == 2)
        return {19, 19, 19, 6};
    return {5, 5, 5, 5};
}

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<GeometryModel>(); }

} // namespace

Sheet GeometryModel::blankSheet()
{
    Sheet sheet;
    for (int k = 0; k < kRows; ++k)
        sheet.problems.push_back({.title = ProblemTitle(k + 1), .answers = {{}}, .points = kRowPoints});
    // The heading stands over the figures, the rule for circles over the questions.
    sheet.sections = {Section::headed(kHeading, 0), Section::headed(kPiRule, kRows)};
    return sheet;
}

// The sheet of the questions placed: each row as its words and numbers read,
// its answer known from the start.
void GeometryModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    for (int k = 0; k < kRows; ++k) {
        sheet_.problems[k].pieces = rows_[k].pieces;
        sheet_.problems[k].answers[0].expected = ShownSingle(rows_[k].expected);
    }
}

const std::vector<int>& GeometryModel::group(int row)
{
    static const std::array<std::vector<int>, kRows> groups = [] {
        std::array<std::vector<int>, kRows> g;
        for (int t = 0; t < kTemplates; ++t)
            g[GeometryTemplates()[t].row].push_back(t);
        return g;
    }();
    return groups[row];
}

void GeometryModel::start(int level, RandomSource& random)
{
    started_ = true;
    const Ranges r = rangesFor(level);
    for (Triple& t : triples_) {
        t.a = static_cast<float>(RandomInt(random, r.a) + 1);
        t.b = static_cast<float>(RandomInt(random, r.b) + 1);
        t.c = static_cast<float>(RandomInt(random, r.c) + r.cFrom);
    }
    rows_ = {};
    // Every pass runs even when all rows are filled: each row keeps the first
    // template of its group that was drawn, so all of a group are equally likely.
    for (int pass = 0; pass < kPasses; ++pass)
        place(RandomInt(random, kTemplates));
    // About one Start in 6,600 the passes miss a row; it would otherwise be
    // graded against an answer no question asked.
    for (int row = 0; row < kRows; ++row) {
        if (rows_[row].templateIndex < 0) {
            const std::vector<int>& g = group(row);
            place(g[RandomInt(random, static_cast<int>(g.size()))]);
        }
    }
    describe();
    sheet_.choice = {.level = level};
}

void GeometryModel::place(int templateIndex)
{
    const GeometryTemplate& t = GeometryTemplates()[templateIndex];
    Row& row = rows_[t.row];
    if (row.templateIndex >= 0)
        return;
    const Triple& d = triples_[templateIndex];
    row.templateIndex = templateIndex;
    row.text = GeometryQuestionText(t, d.a, d.b, d.c);
    row.pieces = GeometryQuestionPieces(t, d.a, d.b, d.c);
    // The rule shown under the figures is told with the questions that use it.
    if (t.piRule)
        row.pieces.push_back(Piece::said(Simplified(SpokenText(kPiRule))));
    row.expected = NearestSingle(t.answer(Exact(d.a), Exact(d.b), Exact(d.c)));
}

std::optional<GeometryModel::Grading> GeometryModel::grade(const Answers& typed) const
{
    if (!started_)
        return std::nullopt;
    Grading g;
    int score = 0;
    for (int i = 0; i < kRows; ++i) {
        g.expected[i] = rows_[i].expected;
        // A level-3 iron weight such as 196053.75 has eight digits and is
        // shown rounded to seven (196053.8); typed as shown it is still right.
        g.correct[i] = EqualsSingleOrShown(rows_[i].expected, typed[i]);
        if (g.correct[i])
            score += kRowPoints;
    }
    g.score = static_cast<std::int16_t>(score);
    return g;
}

bool GeometryModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    Answers read{};
    for (int k = 0; k < kRows; ++k)
        read[k] = ReadNumber(TypedAt(typed, k));
    const std::optional<Grading> g = grade(read);
    if (!g)
        return false;
    RecordGrade(sheet_, typed, g->correct, g->score);
    return true;
}

const ModelEntry kGeometryModel{.form = u"Form12", .make = makeModel};

} // namespace sansu
