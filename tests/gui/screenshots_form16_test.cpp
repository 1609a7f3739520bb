// Pictures of the applied-problem board: after a Grade with right and wrong
// boxes, and with the tallest question in the question area. Saved when
// SANSU_SCREENSHOT_DIR names a folder (tools/screenshots.sh); otherwise the
// cases only check that the window renders.
#include "support/every_draw.h"
#include "support/program_fixture.h"

#include "frame/drill_form.h"
#include "frame/fit_label.h"
#include "hundred/applied_board_form.h"
#include "hundred/hundred_board.h"
#include "kernel/format_number.h"

#include <QFontMetrics>

namespace sansu::test {
namespace {

class ScreenshotsForm16 : public ProgramFixture {
protected:
    void SetUp() override
    {
        form = open("Form16");
        ASSERT_NE(form, nullptr);
    }

    // Clicks a box with its draws scripted.
    void pose(int row, int column, const Draws& draws)
    {
        const std::vector<int> ranges = DrawRanges(AppliedProblemAt(row, column));
        for (std::size_t i = 0; i < draws.size(); ++i)
            random.push(draws[i], ranges[i]);
        QTest::mouseClick(find<QLineEdit>(form, HundredBoard::boxName(row, column)), Qt::LeftButton);
    }

    QWidget* form = nullptr;
};

TEST_F(ScreenshotsForm16, Form16Opened) { saveScreenshot(form, "Form16-open.png"); }

TEST_F(ScreenshotsForm16, Form16AfterGrade)
{
    click(form, "Command1");
    // Every box posed with its highest draws, its expected answer typed in;
    // every seventh answer a little off, so that some boxes show corrections.
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            Draws top;
            for (int n : DrawRanges(AppliedProblemAt(r, c)))
                top.push_back(n - 1);
            pose(r, c, top);
            const float expected = static_cast<AppliedBoardForm*>(form)->model().cellAnswer(r, c);
            const float typed = (r * 10 + c) % 7 == 0 ? expected + 1 : expected;
            type(form, HundredBoard::boxName(r, c), QString::fromStdString(FormatSingle(typed)));
        }
    }
    static_cast<DrillForm*>(form)->tick();
    click(form, "Command3");
    saveScreenshot(form, "Form16.png");
}

TEST_F(ScreenshotsForm16, Form16TallestQuestion)
{
    auto* area = find<FitLabel>(form, "Label3");
    ASSERT_NE(area, nullptr);
    QuestionSample tallest;
    qsizetype lines = 0;
    for (const QuestionSample& q : QuestionLayouts(QFontMetrics(area->font()))) {
        const TextFit fit = FitText(q.question, area->font(), area->textRoom().size(), area->alignment());
        if (fit.lines.size() > lines) {
            lines = fit.lines.size();
            tallest = q;
        }
    }
    // Started only once the question is found, so that the stopwatch has not
    // yet ticked when the window is grabbed, however long finding it took.
    click(form, "Command1");
    pose(tallest.row, tallest.column, tallest.draws);
    EXPECT_EQ(area->text(), tallest.question);
    saveScreenshot(form, "Form16-question.png");
    saveScreenshot(area->grab(), "Form16-Label3.png");
}

} // namespace
} // namespace sansu::test
