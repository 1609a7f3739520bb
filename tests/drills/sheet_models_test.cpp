// Every drill's model through the sheet it describes: what holds for all of
// them, whatever their problems (the fuzzers check the same on fuzzed input).
#include "support/seeded_random.h"
#include "model_catalogue.h"
#include "sheet/sheet_checks.h"

#include "kernel/random_source.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace sansu::test {
namespace {

// Every choice a pupil can make in a drill: each level, each operation.
std::vector<Choice> choicesOf(const ModelEntry& entry)
{
    std::vector<Choice> choices;
    const int operations = std::max<int>(1, static_cast<int>(entry.operations.size()));
    for (int level = 1; level <= (entry.levels ? 3 : 1); ++level)
        for (int op = 0; op < operations; ++op)
            choices.push_back({.level = level, .operation = op});
    return choices;
}

std::string nameOf(const ModelEntry& e) { return {e.form.begin(), e.form.end()}; }

TEST(SheetModels, EveryDrillIsInTheCatalogueOnce)
{
    ASSERT_EQ(ModelCatalogue().size(), 15u);
    for (const ModelEntry* entry : ModelCatalogue())
        ASSERT_NE(entry->make, nullptr) << nameOf(*entry);
    for (std::size_t i = 0; i < ModelCatalogue().size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(ModelCatalogue()[i]->form, ModelCatalogue()[j]->form) << nameOf(*ModelCatalogue()[i]);
}

TEST(SheetModels, BeforeTheFirstStartThereIsNothingToGrade)
{
    for (const ModelEntry* entry : ModelCatalogue()) {
        SCOPED_TRACE(nameOf(*entry));
        const auto model = entry->make();
        EXPECT_FALSE(model->sheet().started);
        EXPECT_FALSE(model->grade({}, std::vector<std::u16string>(64, u"1")));
        EXPECT_FALSE(model->sheet().score.has_value());
        // The sheet names its problems and boxes before anything is drawn, so
        // that a window can name its boxes when it is made.
        EXPECT_FALSE(model->sheet().problems.empty());
        for (const Problem& p : model->sheet().problems) {
            EXPECT_FALSE(p.title.empty());
            EXPECT_FALSE(p.answers.empty());
        }
    }
}

TEST(SheetModels, TypingBackTheExpectedAnswersScoresFullMarks)
{
    for (const ModelEntry* entry : ModelCatalogue()) {
        for (const Choice& choice : choicesOf(*entry)) {
            for (unsigned seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(nameOf(*entry) + " level " + std::to_string(choice.level) + " operation "
                             + std::to_string(choice.operation) + " seed " + std::to_string(seed));
                SeededRandom random(seed);
                const auto model = entry->make();
                model->start(choice, random);
                ASSERT_TRUE(model->sheet().started);
                const std::optional<std::int16_t> score = AnswerWithExpected(*model, random);
                ASSERT_TRUE(score.has_value());
                EXPECT_EQ(*score, model->sheet().most);
                int points = 0;
                for (const Problem& p : model->sheet().problems)
                    points += p.posed ? p.points : 0;
                EXPECT_EQ(points, model->sheet().most) << "the points of the posed problems make the most";
            }
        }
    }
}

TEST(SheetModels, AGradeScoresThePointsOfWhatItMarksRightAndKeepsWhatWasTyped)
{
    // Blank boxes, and one right answer among wrong ones.
    for (const ModelEntry* entry : ModelCatalogue()) {
        for (const Choice& choice : choicesOf(*entry)) {
            SCOPED_TRACE(nameOf(*entry) + " level " + std::to_string(choice.level));
            SeededRandom random(7);
            const auto model = entry->make();
            model->start(choice, random);
            // Every problem that can be asked now is (a board whose boxes ask
            // on demand asks none by itself, and scores nothing of nothing).
            while (model->poseNext(random)) {
            }
            std::vector<std::u16string> typed = ExpectedTyped(model->sheet());
            for (std::size_t i = 1; i < typed.size(); ++i)
                typed[i] = i % 2 ? u"" : u"99999";
            ASSERT_TRUE(model->grade(choice, typed));
            const Sheet& s = model->sheet();
            ASSERT_TRUE(s.score.has_value());
            EXPECT_EQ(*s.score, PointsOfRight(s));
            EXPECT_LT(*s.score, s.most);
            std::size_t i = 0;
            for (const Problem& p : s.problems)
                for (const Answer& a : p.answers)
                    EXPECT_EQ(a.typed, typed[i++]);
        }
    }
}

} // namespace
} // namespace sansu::test
