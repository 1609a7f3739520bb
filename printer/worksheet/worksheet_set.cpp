/*
 * Makes a set of worksheets in two steps, first the numbers and then the pages. DrawSetNumbers
 * draws sheets only to compare them and keeps just their numbers. DrawWorksheetSet draws each
 * sheet again from its number through the same DrawPageSheet, so a number has to be enough to give
 * the same sheet. Both read the drill through `order.entry`, which must be set.
 */
#include "printer/worksheet/worksheet_set.h"

#include "printer/worksheet/page_sheet.h"

#include <algorithm>

namespace sansu {
namespace {

QString Q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The problems that make a sheet the sheet it is.
std::vector<std::vector<Piece>> ProblemsOf(const Sheet& sheet)
{
    std::vector<std::vector<Piece>> problems;
    // A problem not posed leaves an empty list in its place, so sheets compare by what is asked
    // and where, whatever an unposed problem holds.
    for (const Problem& p : sheet.problems)
        problems.push_back(p.posed ? p.pieces : std::vector<Piece>{});
    return problems;
}

} // namespace

QString ChoiceText(const ModelEntry& model, const Choice& choice)
{
    QStringList parts;
    // An operation outside the drill's list is left out, and a drill with neither operations nor
    // levels gives an empty text.
    if (!model.operations.empty() && choice.operation >= 0
        && choice.operation < static_cast<int>(model.operations.size()))
        parts << Q(model.operations[static_cast<std::size_t>(choice.operation)]);
    if (model.levels)
        parts << QStringLiteral("レベル %1").arg(choice.level);
    return parts.join(QStringLiteral("　"));
}

WorksheetInput WorksheetOf(const DrillEntry& entry, Sheet sheet, const SheetNumber& number, Paper paper)
{
    WorksheetInput input;
    input.choice = ChoiceText(entry.model, ChoiceOf(number));
    input.sheet = std::move(sheet);
    input.hints = WorksheetHintsFor(entry.model.form);
    input.title = entry.menuTitle();
    input.number = QString::fromStdU16String(SheetNumberText(number));
    input.paper = paper;
    return input;
}

SetNumbers DrawSetNumbers(const WorksheetSetOrder& order, const std::function<std::uint32_t()>& nextSeed)
{
    const ModelEntry& model = order.entry->model;
    // A sheet to draw again comes before names and count: the set is then that one number, and no
    // seed is used.
    if (order.again)
        return {.numbers = {NumberOf(model, order.choice, *order.again)}};
    const int count = order.names.isEmpty() ? order.count : static_cast<int>(order.names.size());
    SetNumbers set;
    std::vector<SheetNumber>& numbers = set.numbers;
    std::vector<std::vector<std::vector<Piece>>> drawn;
    // A drill with few sheets to draw may give one again; after many tries it may stand twice.
    const int tries = 50 * count + 1000;
    for (int t = 0; t < tries && static_cast<int>(numbers.size()) < count; ++t) {
        const DrawPosition at{nextSeed(), 0};
        auto problems = ProblemsOf(DrawPageSheet(model, order.choice, at));
        const bool again = std::find(drawn.begin(), drawn.end(), problems) != drawn.end();
        // True once the tries left are no more than the sheets missing, and from then on repeats
        // are taken so the set is always full. For 2 sheets there are 1100 tries; with one still
        // missing at t = 1099, one try is left and its sheet goes in whatever it is.
        const bool lastTries = tries - t <= count - static_cast<int>(numbers.size());
        if (again && !lastTries)
            continue;
        set.repeated += again ? 1 : 0;
        drawn.push_back(std::move(problems));
        numbers.push_back(NumberOf(model, order.choice, at));
    }
    return set;
}

std::vector<PageRecording> DrawWorksheetSet(const WorksheetSetOrder& order, const std::vector<SheetNumber>& numbers)
{
    std::vector<WorksheetInput> sheets;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const SheetNumber& n = numbers[i];
        // The number must hold its draw position, as the sheet is drawn from it here.
        WorksheetInput input = WorksheetOf(*order.entry, DrawPageSheet(order.entry->model, ChoiceOf(n), *n.at), n,
                                           order.paper);
        // Names go to sheets by position; sheets beyond the last name stay without one.
        if (i < static_cast<std::size_t>(order.names.size()))
            input.name = order.names[static_cast<qsizetype>(i)];
        input.picture = order.picture;
        sheets.push_back(std::move(input));
    }
    std::vector<PageRecording> pages;
    for (const WorksheetInput& s : sheets)
        pages.push_back(DrawWorksheet(s));
    // The same inputs serve again with only the filling changed, so each key belongs to its sheet:
    // 3 sheets give pages 0 to 2 and their keys 3 to 5.
    for (WorksheetInput& s : sheets) {
        s.filling = Filling::Key;
        pages.push_back(DrawWorksheet(s));
    }
    return pages;
}

} // namespace sansu
