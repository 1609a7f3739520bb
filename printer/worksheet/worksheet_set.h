#pragma once

#include "frame/drill_entry.h"
#include "printer/worksheet/sheet_number.h"
#include "printer/worksheet/worksheet.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sansu {

// What a sheet was drawn at, as a page names it: "レベル 2", "ひき算  レベル 2",
// nothing for a drill without a choice.
QString ChoiceText(const ModelEntry& model, const Choice& choice);

// The worksheet of a sheet of the drill: its title, its hints, what it was
// drawn at and its number; nothing typed, no name, no date.
WorksheetInput WorksheetOf(const DrillEntry& entry, Sheet sheet, const SheetNumber& number, Paper paper);

// A set of sheets for a class: each its own sheet with its own number, for a
// pupil of `names` each (or `count` without names), or one sheet drawn
// again from its number.
struct WorksheetSetOrder {
    const DrillEntry* entry = nullptr;
    Choice choice{};
    int count = 1;
    QStringList names{};
    std::optional<DrawPosition> again{}; // the sheet to draw again
    Paper paper = Paper::A4;
    WorksheetPicture picture{};
};

// The sheets of the order, different from each other: each drawn from a
// seed `nextSeed` gives (the next when it draws a sheet given already). A
// drill with fewer different sheets than the order asks for gives some of
// them twice, after many tries: `repeated` says how many.
struct SetNumbers {
    std::vector<SheetNumber> numbers;
    int repeated = 0;
};
SetNumbers DrawSetNumbers(const WorksheetSetOrder& order, const std::function<std::uint32_t()>& nextSeed);

// The pages of the sheets, in order, then their answer keys in the same order.
std::vector<PageRecording> DrawWorksheetSet(const WorksheetSetOrder& order, const std::vector<SheetNumber>& numbers);

} // namespace sansu
