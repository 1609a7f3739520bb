/*
 * Plays a model through with its own expected answers and adds up the points its verdicts earn.
 */
#include "sheet/sheet_checks.h"

namespace sansu {

std::vector<std::u16string> ExpectedTyped(const Sheet& sheet)
{
    std::vector<std::u16string> typed;
    // Ungraded boxes are included, because grade matches texts to boxes by position.
    for (const Problem& p : sheet.problems)
        for (const Answer& a : p.answers)
            typed.push_back(a.expected);
    return typed;
}

int PointsOfRight(const Sheet& sheet)
{
    int sum = 0;
    for (const Problem& p : sheet.problems)
        sum += p.right.value_or(false) ? p.points : 0;
    return sum;
}

std::optional<std::int16_t> AnswerWithExpected(SheetModel& model, RandomSource& random)
{
    for (;;) {
        while (model.poseNext(random)) {
        }
        // Posing comes first, since a problem not yet posed has no boxes to answer.
        if (!model.grade(model.sheet().choice, ExpectedTyped(model.sheet())))
            return std::nullopt;
        if (model.done() || !model.poseNext(random))
            return model.sheet().score;
    }
}

} // namespace sansu
