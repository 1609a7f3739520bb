// Form13's model (the story of five questions) on a fuzzed run of Start,
// Grade and Next presses with fuzzed draws and typed answers: the score is
// 20 points for each Grade that marked its question right since the last
// Start, a press out of turn changes nothing, and a run that types back every
// answer Grade shows scores full marks.
#include "fuzz_input.h"

#include "ratio_geometry/story_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sansu;
    using Model = StoryModel;
    fuzz::FuzzInput in(data, size);
    Model model;
    int right = 0;
    for (int press = in.byte() % 16; press > 0; --press) {
        const Model::State before = model.state();
        const int question = model.question();
        switch (in.choice(3)) {
        case 0:
            model.start(in);
            right = 0;
            FUZZ_CHECK(model.state() == Model::State::Answering && model.question() == 0);
            break;
        case 1:
            if (model.grade(in.typed()))
                ++right;
            FUZZ_CHECK(model.state() == (before == Model::State::Answering ? Model::State::Graded : before));
            break;
        default:
            model.next(in);
            FUZZ_CHECK(model.question() == (before == Model::State::Graded ? question + 1 : question));
            break;
        }
        FUZZ_CHECK(model.score() == right * Model::kPoints);
        FUZZ_CHECK(model.question() >= 0 && model.question() <= Model::kQuestions);
        FUZZ_CHECK(model.text().empty() == (model.state() == Model::State::Ready));
    }

    model.start(in);
    for (int q = 0; q < Model::kQuestions; ++q) {
        FUZZ_CHECK(model.grade(fuzz::TypeBack(model.expected())));
        model.next(in);
    }
    FUZZ_CHECK(model.score() == 100 && model.state() == Model::State::Ready);
    return 0;
}
