/*
 * Works out what a word problem can draw and poses it under each combination by feeding scripted
 * numbers to Pose. QuestionLayouts runs that over a ten by ten board and keeps one posing for each
 * distinct list of text widths.
 */
#include "support/every_draw.h"

#include "support/scripted_random.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <map>

namespace sansu::test {

std::vector<int> DrawRanges(const AppliedProblem& problem)
{
    std::vector<int> ranges;
    for (const Draw& d : problem.numbers) {
        if (d.drawn())
            ranges.push_back(d.n);
    }
    return ranges;
}

void ForEveryDraw(const AppliedProblem& problem,
                  const std::function<void(const Draws& draws, const PosedProblem& posed)>& check)
{
    const std::vector<int> ranges = DrawRanges(problem);
    // The draws count like an odometer. With ranges 2 and 3 they run 00, 01, 02, 10, 11, 12, then
    // all wrap to 0 and the loop ends. A problem without draws is posed once.
    Draws k(ranges.size(), 0);
    for (;;) {
        ScriptedRandom random;
        for (std::size_t i = 0; i < k.size(); ++i)
            random.push(k[i], ranges[i]);
        PosedProblem posed;
        ASSERT_NO_THROW(posed = Pose(problem, random)) << problem.box << " draws " << testing::PrintToString(k);
        ASSERT_EQ(random.remaining(), 0u) << problem.box;
        ASSERT_EQ(random.overruns, 0) << problem.box;
        check(k, posed);
        std::size_t i = k.size();
        while (i > 0 && ++k[i - 1] == ranges[i - 1])
            k[--i] = 0;
        if (i == 0)
            return;
    }
}

std::vector<QuestionSample> QuestionLayouts(const QFontMetrics& metrics)
{
    std::vector<QuestionSample> samples;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            std::map<std::vector<int>, QuestionSample> byWidths;
            ForEveryDraw(AppliedProblemAt(r, c), [&](const Draws& draws, const PosedProblem& posed) {
                std::vector<int> widths;
                for (const Exact& v : posed.shown)
                    widths.push_back(metrics.horizontalAdvance(QString::fromStdString(FormatExact(v))));
                // try_emplace keeps the first draws that gave these widths; later posings with
                // equal widths are dropped.
                byWidths.try_emplace(widths, QuestionSample{r, c, draws, QString::fromStdU16String(posed.question)});
            });
            for (auto& [widths, sample] : byWidths)
                samples.push_back(std::move(sample));
        }
    }
    return samples;
}

} // namespace sansu::test
