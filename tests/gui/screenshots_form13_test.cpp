// Pictures of Form13 for people to look at: a graded question, and the train
// half way over the bridge. Runs when SANSU_SCREENSHOT_DIR names a folder
// (tools/screenshots.sh sets it and runs the program under Xvfb); otherwise
// it only checks that the window renders to a non-empty image.
#include "support/program_fixture.h"
#include "support/story_draws.h"

#include "ratio_geometry/story_form.h"
#include "ratio_geometry/story_motion.h"

namespace sansu::test {
namespace {

class ScreenshotsForm13 : public ProgramFixture {
protected:
    // Question q asks about (k, whole / 10); the train is 180 m long.
    void scriptQuestion(int q, int k, int tens, int n) { ScriptStoryQuestion(random, q, k, tens, 180, n); }
};

TEST_F(ScreenshotsForm13, GradedAndMidCrossing)
{
    auto* form = open<StoryForm>("Form13");
    ASSERT_NE(form, nullptr);
    saveScreenshot(form, "Form13_ready.png");
    // Question 2, the longest text with the largest numbers: 910 and 900 yen.
    scriptQuestion(0, 1, 1, 1);
    click(form, "Command1");
    for (int q = 1; q <= 2; ++q) {
        click(form, "Command3");
        scriptQuestion(q, 9, 9, q == 2 ? 2000 : 1);
        click(form, "Command4");
    }
    form->motion().finish();
    form->tick();
    type(form, "Text1", "10860");
    click(form, "Command3");
    saveScreenshot(form, "Form13.png");

    // Question 3: the train on the bridge and Tama-chan still at her last place.
    scriptQuestion(3, 9, 9, 3000);
    click(form, "Command4");
    EXPECT_EQ(random.remaining(), 0u);
    form->motion().seek(StoryMotion::duration(11040) / 2);
    saveScreenshot(form, "Form13_crossing.png");
}

} // namespace
} // namespace sansu::test
