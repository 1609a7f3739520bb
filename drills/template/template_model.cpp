#include "template/template_model.h"

#include "kernel/random_source.h"
#include "kernel/read_number.h"
#include "sheet/shown_text.h"
#include "sheet/spoken_text.h"

#include <memory>

namespace sansu {
namespace {

int rangeFor(int level) { return level == 3 ? 49 : (level == 2 ? 19 : 9); }

std::unique_ptr<SheetModel> makeModel() { return std::make_unique<TemplateModel>(); }

} // namespace

const ModelEntry kTemplateModel{.form = u"FormTemplate", .make = makeModel};

// Before the first Start the sheet already names its problems and their
// boxes, so that the window can name its boxes when it is made.
Sheet TemplateModel::blankSheet()
{
    Sheet sheet;
    for (int p = 0; p < kProblems; ++p)
        sheet.problems.push_back({.title = ProblemTitle(p + 1), .answers = {{}}, .points = kPoints});
    sheet.sections.push_back({.heading = u"1)  つぎの たしざんを しましょう。", .problems = kProblems});
    return sheet;
}

void TemplateModel::start(const Choice& choice, RandomSource& random)
{
    const int range = rangeFor(choice.level);
    for (int p = 0; p < kProblems; ++p) {
        a_[static_cast<std::size_t>(p)] = RandomInt(random, range) + 1;
        b_[static_cast<std::size_t>(p)] = RandomInt(random, range) + 1;
    }
    describe();
    sheet_.choice = choice;
}

// Each problem reads as it stands: A ＋ B ＝, and its box after; the answer
// is known from the start, as Grade will show it.
void TemplateModel::describe()
{
    sheet_ = blankSheet();
    sheet_.started = true;
    for (int p = 0; p < kProblems; ++p) {
        Problem& problem = sheet_.problems[static_cast<std::size_t>(p)];
        problem.pieces = {Piece::number(ShownInteger(a(p))), Piece::sign(u"＋"), Piece::number(ShownInteger(b(p))),
                          Piece::sign(u"＝")};
        problem.answers[0].expected = ShownInteger(a(p) + b(p));
    }
}

bool TemplateModel::grade(const Choice&, const std::vector<std::u16string>& typed)
{
    if (!sheet_.started)
        return false;
    std::array<bool, kProblems> right{};
    std::int16_t score = 0;
    for (int p = 0; p < kProblems; ++p) {
        right[static_cast<std::size_t>(p)] = ReadNumber(TypedAt(typed, static_cast<std::size_t>(p))) == a(p) + b(p);
        if (right[static_cast<std::size_t>(p)])
            score = static_cast<std::int16_t>(score + kPoints);
    }
    // What was typed, the verdicts and the score stay on the sheet for the
    // window, the screen reader and the printed page.
    RecordGrade(sheet_, typed, right, score);
    return true;
}

} // namespace sansu
