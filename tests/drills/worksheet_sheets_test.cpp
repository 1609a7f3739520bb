// The sheets printed worksheets show, without a page: the number each
// carries, and the sheet a number draws again, for every drill.
#include "drill_catalogue.h"
#include "model_catalogue.h"
#include "printer/worksheet/worksheet_set.h"
#include "printer/worksheet/page_sheet.h"
#include "printer/worksheet/sheet_number.h"
#include "printer/worksheet/worksheet_hints.h"
#include "sheet/sheet_checks.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace sansu::test {
namespace {

// Copies the name unit by unit into chars, which keeps ASCII names intact; the result is used just
// for trace and failure messages.
std::string nameOf(const ModelEntry& e) { return {e.form.begin(), e.form.end()}; }

// Looks a drill up by its form name. An unknown name records a failure and hands back the first
// entry, so the caller still holds a valid reference and the test fails without a crash.
const ModelEntry& Model(std::u16string_view form)
{
    for (const ModelEntry* e : ModelCatalogue())
        if (e->form == form)
            return *e;
    ADD_FAILURE() << "no drill " << std::string(form.begin(), form.end());
    return *ModelCatalogue().front();
}

// Lists the choices the tests try for a drill, levels counted from 1 and operations from 0. A
// drill with levels and four operations gives 3 * 4 = 12 choices; one with neither still gives a
// single choice, level 1 and operation 0, because the operation count is raised to at least 1.
std::vector<Choice> ChoicesOf(const ModelEntry& entry)
{
    std::vector<Choice> choices;
    const int operations = std::max<int>(1, static_cast<int>(entry.operations.size()));
    for (int level = 1; level <= (entry.levels ? 3 : 1); ++level)
        for (int op = 0; op < operations; ++op)
            choices.push_back({.level = level, .operation = op});
    return choices;
}

// Reduces a sheet to the pieces of its problems for comparison. An unposed problem becomes an
// empty list instead of being left out, so each index still stands for the same place on the
// sheet.
std::vector<std::vector<Piece>> Problems(const Sheet& sheet)
{
    std::vector<std::vector<Piece>> problems;
    for (const Problem& p : sheet.problems)
        problems.push_back(p.posed ? p.pieces : std::vector<Piece>{});
    return problems;
}

TEST(SheetNumbers, AreWrittenAndReadBackWithTheDrillsChoice)
{
    // The operation is held from 0 but written from 1, so operation 1 of Form14 at level 1 with
    // seed 5 reads 14-1-2-5. Parts a drill does not have are left out, as in 13-7, and so is a
    // draw count of 0.
    const struct {
        std::u16string_view form;
        Choice choice;
        DrawPosition at;
        std::u16string text;
    } cases[] = {
        {u"Form6", {.level = 2}, {48213, 0}, u"6-2-48213"},
        {u"Form6", {.level = 3}, {48213, 37}, u"6-3-48213-37"},
        {u"Form14", {.level = 1, .operation = 1}, {5, 0}, u"14-1-2-5"},
        {u"Form15", {.level = 3, .operation = 3}, {999999, 12}, u"15-3-4-999999-12"},
        {u"Form13", {}, {7, 0}, u"13-7"},
        {u"Form16", {}, {123456, 1000}, u"16-123456-1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const ModelEntry& model = Model(c.form);
        const SheetNumber number = NumberOf(model, c.choice, c.at);
        EXPECT_EQ(SheetNumberText(number), c.text);
        const std::string typed(c.text.begin(), c.text.end());
        // The choice passed in is empty, so the level and operation compared here have to come
        // from the text itself.
        EXPECT_EQ(ReadSheetNumber(typed, model, {}), number) << "the whole number";
        // The seed and draws alone take the choice given beside them.
        const std::string seed = std::to_string(c.at.seed) + (c.at.draws ? "-" + std::to_string(c.at.draws) : "");
        const std::optional<SheetNumber> alone = ReadSheetNumber(seed, model, c.choice);
        ASSERT_TRUE(alone.has_value());
        EXPECT_EQ(alone->at, c.at);
        EXPECT_EQ(SheetNumberText(*alone), SheetNumberText(number));
    }
    // Without a position, the drill and its choice alone.
    EXPECT_EQ(SheetNumberText(NumberOf(Model(u"Form6"), {.level = 2}, std::nullopt)), u"6-2");
}

TEST(SheetNumbers, WhatIsNoSheetNumberOfTheDrillIsRefused)
{
    // Each text breaks one rule: a seed outside 1 to 999999, a level or operation the drill lacks,
    // another drill's number, an empty part, a sign, a blank or a part too many. The long run of
    // nines does not fit a 64-bit integer and must be refused, not wrapped into some valid seed.
    const struct {
        std::u16string_view form;
        const char* text;
    } cases[] = {
        {u"Form6", ""},           {u"Form6", "abc"},          {u"Form6", "0"},            {u"Form6", "1000000"},
        {u"Form6", "6-4-48213"},  {u"Form6", "6-0-48213"},    {u"Form6", "7-2-48213"},    {u"Form6", "48213-"},
        {u"Form6", "-5"},         {u"Form6", "+5"},           {u"Form6", "6-2-48213-1-2"}, {u"Form6", "6--2"},
        {u"Form6", "1 2"},        {u"Form14", "14-1-3-5"},    {u"Form14", "14-1-0-5"},    {u"Form13", "13-0"},
        {u"Form6", "99999999999999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(ReadSheetNumber(c.text, Model(c.form), {}).has_value());
    }
}

// A sheet drawn from a number is the sheet a model draws from the random
// source standing there: the same seed moved on by the same draws.
TEST(PageSheets, ANumberDrawsTheSheetAModelDrawsWhereTheSourceStood)
{
    for (const ModelEntry* entry : ModelCatalogue()) {
        // Without a model to start there is nothing to compare the page with.
        if (!entry->make)
            continue;
        int shifted = 0;   // sheets drawn one draw later
        int differing = 0; // of them, those not the same
        for (const Choice& choice : ChoicesOf(*entry)) {
            for (const DrawPosition at : {DrawPosition{1, 0}, DrawPosition{31337, 0}, DrawPosition{999999, 45}}) {
                SCOPED_TRACE(nameOf(*entry) + " level " + std::to_string(choice.level) + " seed "
                             + std::to_string(at.seed) + "-" + std::to_string(at.draws));
                // The source begins at the bare seed and is moved on by hand, so the assertion
                // below also checks that it counts its own draws. DrawPageSheet gets the position
                // alone and must arrive at the same sheet.
                ClockRandomSource source(DrawPosition{at.seed, 0});
                for (std::uint64_t i = 0; i < at.draws; ++i)
                    source.nextUnit(); // another window's draws
                ASSERT_EQ(source.position(), at);
                const auto model = entry->make();
                model->start(choice, source);
                const Sheet drawn = DrawPageSheet(*entry, choice, at);
                // Whole sheets cannot simply be compared: a started story has posed only its first
                // question, while its page poses all five.
                EXPECT_TRUE(HoldsPosed(drawn, model->sheet()));
                EXPECT_EQ(Problems(drawn), Problems(DrawPageSheet(*entry, choice, at))) << "drawn twice";
                // One draw later is another sheet, but by chance, for a drill that draws at Start.
                if (std::any_of(model->sheet().problems.begin(), model->sheet().problems.end(),
                                [](const Problem& p) { return p.posed; })) {
                    ++shifted;
                    differing += HoldsPosed(DrawPageSheet(*entry, choice, {at.seed, at.draws + 1}), model->sheet()) ? 0 : 1;
                }
            }
        }
        // At least two thirds of the shifted sheets must differ, which leaves room for chance
        // repeats in drills with few sheets. With 9 shifted sheets, 6 must differ; with none, the
        // check holds as 0 >= 0.
        EXPECT_GE(differing * 3, shifted * 2) << nameOf(*entry) << ": one draw later gave the same sheet";
    }
}

// The answers a page's key shows are what its model grades right.
TEST(PageSheets, TheKeysAnswersScoreFullMarks)
{
    for (const ModelEntry* entry : ModelCatalogue()) {
        if (!entry->make || WorksheetHintsFor(entry->form).draw != PageDraw::Start)
            continue;
        for (const Choice& choice : ChoicesOf(*entry)) {
            SCOPED_TRACE(nameOf(*entry) + " level " + std::to_string(choice.level));
            const DrawPosition at{2718, 3};
            const Sheet page = DrawPageSheet(*entry, choice, at);
            ClockRandomSource source(at);
            const auto model = entry->make();
            model->start(choice, source);
            // The page's expected answers are typed into a separate model started at the same
            // position, so a key that disagreed with the grading would lose points here.
            ASSERT_TRUE(model->grade(choice, ExpectedTyped(page)));
            EXPECT_EQ(model->sheet().score, model->sheet().most);
        }
    }
}

TEST(PageSheets, AStoryPagePosesEveryQuestionAndABoardPageOneBoxOfEachRow)
{
    const Sheet story = DrawPageSheet(Model(u"Form13"), {}, {777, 0});
    // The checks run from left to right, so a problem that is not posed fails before its first
    // answer is looked at.
    EXPECT_TRUE(std::all_of(story.problems.begin(), story.problems.end(), [](const Problem& p) {
        return p.posed && !p.pieces.empty() && !p.answers.front().expected.empty() && !p.right;
    }));
    EXPECT_FALSE(story.score.has_value()) << "the questions were asked, not graded";

    const WorksheetHints& hints = WorksheetHintsFor(u"Form16");
    const Sheet board = DrawPageSheet(Model(u"Form16"), {}, {777, 0});
    // Boxes lie row after row, so column 3 of row 2 is at 2 * boardSize + 3. The size is asserted
    // first because the loops index by that rule.
    ASSERT_EQ(board.problems.size(), static_cast<std::size_t>(hints.boardSize * hints.boardSize));
    for (int row = 0; row < hints.boardSize; ++row) {
        int posed = 0;
        for (int column = 0; column < hints.boardSize; ++column) {
            const Problem& p = board.problems[static_cast<std::size_t>(row * hints.boardSize + column)];
            posed += p.posed ? 1 : 0;
            EXPECT_EQ(p.pieces.empty(), !p.posed);
        }
        EXPECT_EQ(posed, 1) << "row " << row;
    }
    // With one box posed in each row, the most a board page can score is one point a row.
    EXPECT_EQ(board.most, hints.boardSize);
    // Another seed chooses other boxes or other numbers.
    EXPECT_NE(Problems(board), Problems(DrawPageSheet(Model(u"Form16"), {}, {778, 0})));
}

// The story's questions still to come are those its draws will pose.
TEST(PageSheets, TheStorysQuestionsToComeAreThoseTheSameDrawsPose)
{
    const ModelEntry& entry = Model(u"Form13");
    const DrawPosition at{4242, 9};
    ClockRandomSource source(at);
    const auto window = entry.make();
    window->start({}, source);
    // The page is completed before the window goes on, so its later questions are a forecast made
    // from the position alone. The loop starts at 1 because Start has already posed question 0.
    const Sheet page = WithUnposedFrom(window->sheet(), DrawPageSheet(entry, {}, at));
    for (int q = 1; q < 5; ++q) {
        // The story poses its next question only after the current one is graded; whether the
        // typed answer is right does not matter here.
        window->grade({}, {u"1"});
        ASSERT_TRUE(window->poseNext(source));
        EXPECT_EQ(page.problems[static_cast<std::size_t>(q)].pieces, window->sheet().problems[static_cast<std::size_t>(q)].pieces)
            << "question " << q + 1;
    }
}

// A class set is of different sheets: where seeds would draw a sheet again
// (a drill with a thousand sheets or so at a level), others are taken; a
// drill with fewer than the set asks for says how many stand twice.
TEST(ClassSets, AreOfDifferentSheetsAsFarAsTheDrillHasThem)
{
    // The last case asks for 100 sheets and expects at least 19 repeats, so at most 81 different
    // ones.
    const struct {
        const char* form;
        int level;
        int count;
        int repeated; // at the least
    } cases[] = {{"Form17", 2, 300, 0}, {"Form14", 1, 300, 0}, {"Form17", 1, 100, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " level " + std::to_string(c.level));
        const DrillEntry* entry = FindDrill(QString::fromLatin1(c.form));
        ASSERT_NE(entry, nullptr);
        const WorksheetSetOrder order{.entry = entry, .choice = {.level = c.level}, .count = c.count};
        std::uint32_t next = 0;
        const SetNumbers set = DrawSetNumbers(order, [&] { return 1 + (next++ * 7919u) % 999998u; });
        ASSERT_EQ(static_cast<int>(set.numbers.size()), c.count);
        std::vector<std::vector<std::vector<Piece>>> sheets;
        std::vector<std::u16string> numbers;
        for (const SheetNumber& n : set.numbers) {
            // Each sheet is drawn again from its number alone, and kept only if no equal one was
            // found before.
            const auto problems = Problems(DrawPageSheet(entry->model, ChoiceOf(n), *n.at));
            if (std::find(sheets.begin(), sheets.end(), problems) == sheets.end())
                sheets.push_back(problems);
            numbers.push_back(SheetNumberText(n));
        }
        // Sorting brings equal numbers together, since std::unique only finds neighbours that are
        // equal.
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end()) << "each sheet its own number";
        // The reported repeats must account exactly for the missing sheets: 100 numbers with 19
        // repeats leave 81 different sheets.
        EXPECT_EQ(static_cast<int>(sheets.size()), c.count - set.repeated);
        EXPECT_GE(set.repeated, c.repeated);
        // The table's figure is a lower bound, so a case that expects no repeats needs this exact
        // check as well.
        if (c.repeated == 0) {
            EXPECT_EQ(set.repeated, 0);
        }
    }
}

} // namespace
} // namespace sansu::test
