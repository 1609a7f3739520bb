/*
 * Draws sheets for paper by running a drill's model from a given draw position, and compares or
 * merges such a sheet with the one a window shows. One random source serves the start and
 * everything posed after it, so the order of the draws decides what a position yields: an added,
 * dropped or moved draw makes the same number give another sheet.
 */
#include "printer/worksheet/page_sheet.h"

#include "printer/worksheet/worksheet_hints.h"

#include <algorithm>
#include <cstddef>

namespace sansu {
namespace {

bool AllPosed(const Sheet& sheet)
{
    return std::all_of(sheet.problems.begin(), sheet.problems.end(), [](const Problem& p) { return p.posed; });
}

// Asks every question of a run asked one at a time: each is graded (with
// nothing typed) so that the next can be asked.
void PoseEveryQuestion(SheetModel& model, const Choice& choice, RandomSource& random)
{
    // The count bounds the rounds by the number of problems, so the loop ends even if a model goes
    // on accepting without posing them all.
    for (std::size_t asked = 0; asked < model.sheet().problems.size() && !AllPosed(model.sheet()); ++asked) {
        if (!model.grade(choice, {}) || !model.poseNext(random))
            return;
    }
}

// Poses every box of the board in reading order, then keeps one box of each
// row, its column drawn after them.
Sheet OneBoxEachRow(SheetModel& model, RandomSource& random, int size)
{
    while (model.poseNext(random)) {
    }
    Sheet sheet = model.sheet();
    const auto n = static_cast<int>(sheet.problems.size());
    // The total is counted afresh, since the model's own figure is not for the boxes kept here.
    sheet.most = 0;
    for (int row = 0; row < size; ++row) {
        // Drawn for each row, even one whose boxes are missing, so the number of draws depends on
        // the size alone.
        const int kept = RandomInt(random, size);
        for (int column = 0; column < size; ++column) {
            // Boxes lie row by row: with size 10, row 2 and column 3 is problem 23. The checks
            // against n cover a sheet with fewer problems than the board has boxes.
            const int i = row * size + column;
            if (column == kept && i < n)
                ++sheet.most; // a point for each box posed
            if (column != kept && i < n) {
                Problem& p = sheet.problems[static_cast<std::size_t>(i)];
                // A dropped box keeps its place in the list, so the index of each other box still
                // tells its row and column.
                p.posed = false;
                p.pieces.clear();
                for (Answer& a : p.answers)
                    a.expected.clear();
            }
        }
    }
    return sheet;
}

} // namespace

Sheet Unanswered(Sheet sheet)
{
    for (Problem& p : sheet.problems) {
        p.right.reset();
        for (Answer& a : p.answers)
            a.typed.clear();
    }
    sheet.score.reset();
    return sheet;
}

Sheet DrawPageSheet(const ModelEntry& entry, const Choice& choice, DrawPosition at)
{
    if (!entry.make)
        return {};
    const auto model = entry.make();
    ClockRandomSource random(at);
    model->start(choice, random);
    const WorksheetHints& hints = WorksheetHintsFor(entry.form);
    switch (hints.draw) {
    case PageDraw::Start: break;
    case PageDraw::EveryQuestion: PoseEveryQuestion(*model, choice, random); break;
    case PageDraw::OnePerRow: {
        Sheet sheet = OneBoxEachRow(*model, random, hints.boardSize);
        sheet.choice = choice;
        return Unanswered(std::move(sheet));
    }
    }
    Sheet sheet = model->sheet();
    sheet.choice = choice;
    return Unanswered(std::move(sheet));
}

bool HoldsPosed(const Sheet& drawn, const Sheet& shown)
{
    if (drawn.problems.size() != shown.problems.size() || !shown.started)
        return false;
    for (std::size_t i = 0; i < shown.problems.size(); ++i) {
        const Problem& s = shown.problems[i];
        // Problems not yet posed in `shown` are not compared; `drawn` may have more posed than the
        // window does.
        if (s.posed && (!drawn.problems[i].posed || drawn.problems[i].pieces != s.pieces))
            return false;
    }
    return true;
}

Sheet WithUnposedFrom(Sheet shown, const Sheet& drawn)
{
    for (std::size_t i = 0; i < shown.problems.size() && i < drawn.problems.size(); ++i) {
        Problem& s = shown.problems[i];
        if (!s.posed && drawn.problems[i].posed) {
            // The whole problem is taken over, expected answers included; what could be typed or
            // judged on it is then cleared.
            s = drawn.problems[i];
            s.right.reset();
            for (Answer& a : s.answers)
                a.typed.clear();
        }
    }
    return shown;
}

} // namespace sansu
