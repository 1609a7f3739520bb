// One drill's model on fuzzed choices, draws and typed answers, through the
// sheet every model describes (SANSU_FUZZ_MODEL names its entry): grading
// scores exactly the points of the problems it marks right, within the most
// the sheet can score, and keeps what was typed; after a new Start, typing
// back every answer the sheet expects scores full marks.
#include "fuzz_input.h"

#include "sheet/sheet_checks.h"

#include <memory>

namespace sansu {
extern const ModelEntry SANSU_FUZZ_MODEL;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    const ModelEntry& entry = SANSU_FUZZ_MODEL;
    FUZZ_CHECK(entry.make != nullptr);
    fuzz::FuzzInput in(data, size);
    const int operations = static_cast<int>(entry.operations.size());
    auto choose = [&in, operations] {
        return Choice{.level = in.level(), .operation = operations > 0 ? in.choice(operations) : 0};
    };
    const std::unique_ptr<SheetModel> model = entry.make();
    model->start(choose(), in);
    for (int poses = in.byte() % 8; poses > 0 && model->poseNext(in); --poses) {
    }

    const Choice now = choose();
    std::vector<std::u16string> typed(static_cast<std::size_t>(model->sheet().answerCount()));
    for (std::u16string& t : typed)
        t = in.text();
    FUZZ_CHECK(model->grade(now, typed));
    const Sheet& graded = model->sheet();
    FUZZ_CHECK(graded.score.has_value());
    FUZZ_CHECK(*graded.score == PointsOfRight(graded));
    FUZZ_CHECK(*graded.score >= 0 && *graded.score <= graded.most);
    std::size_t i = 0;
    for (const Problem& p : graded.problems)
        for (const Answer& a : p.answers)
            FUZZ_CHECK(a.typed == typed[i++]);

    model->start(choose(), in);
    const std::optional<std::int16_t> full = AnswerWithExpected(*model, in);
    FUZZ_CHECK(full.has_value() && *full == model->sheet().most);
    return 0;
}
