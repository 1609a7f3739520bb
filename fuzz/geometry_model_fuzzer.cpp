// Form12's model (questions on solids) on fuzzed draws and typed answers: the
// score is the points of the rows marked right, every row asks a question of
// its own row with an answer of at least 0 (a ring of equal radii has none),
// and typing back every answer Grade shows scores full marks.
#include "fuzz_input.h"

#include "ratio_geometry/geometry_model.h"
#include "ratio_geometry/geometry_templates.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = GeometryModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    model.start(in.level(), in);

    Model::Answers typed{};
    for (double& answer : typed)
        answer = in.typed();
    const Model::Grading g = model.grade(typed).value();
    const int points = fuzz::PointsOfRight(g.correct, [](int) { return Model::kRowPoints; });
    FUZZ_CHECK(g.score == points);

    for (int r = 0; r < Model::kRows; ++r) {
        const Model::Row& row = model.rows()[r];
        FUZZ_CHECK(row.templateIndex >= 0 && row.templateIndex < Model::kTemplates);
        FUZZ_CHECK(GeometryTemplates()[row.templateIndex].row == r && !row.text.empty());
        FUZZ_CHECK(std::isfinite(g.expected[r]) && g.expected[r] >= 0.0f);
        typed[r] = fuzz::TypeBack(g.expected[r]);
    }
    FUZZ_CHECK(model.grade(typed).value().score == 100);
    return 0;
}
