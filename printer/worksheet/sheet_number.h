#pragma once

#include "kernel/random_source.h"
#include "sheet/sheet_model.h"

#include <optional>
#include <string>
#include <string_view>

namespace sansu {

// The number printed on a worksheet, which draws its sheet again: the
// drill's window number, the level (for a drill with levels), the operation
// counted from 1 (for a drill with operations), the seed and the draws the
// random source had given since it was seeded when the sheet was drawn,
// written "6-2-48213", "6-2-48213-37" (37 draws before), "15-2-3-48213" and
// "16-48213". A sheet no seed draws again (the board's boxes posed by
// clicks, the window's draws mixed with another window's) carries the drill,
// level and operation only ("6-2").
struct SheetNumber {
    int drill = 0;
    std::optional<int> level{};
    std::optional<int> operation{}; // from 0, written from 1
    std::optional<DrawPosition> at{};
    friend bool operator==(const SheetNumber&, const SheetNumber&) = default;
};

// The number of the drill's window ("Form6": 6), 0 for any other name.
int DrillNumber(std::u16string_view form);

// The number of a sheet of `entry` drawn with `choice` at `at`.
SheetNumber NumberOf(const ModelEntry& entry, const Choice& choice, std::optional<DrawPosition> at);
// The choice it was drawn with.
Choice ChoiceOf(const SheetNumber& number);

std::u16string SheetNumberText(const SheetNumber& number);

// What a teacher types after --sheet for a sheet of `entry`: the seed
// ("48213"), the seed and the draws before ("48213-37"), or the whole number
// read off a sheet ("6-2-48213-37"), which must be of this drill. Nothing
// when the text is none of them. A whole number gives its level and
// operation too; a seed alone takes those of `choice`.
std::optional<SheetNumber> ReadSheetNumber(std::string_view text, const ModelEntry& entry, const Choice& choice);

} // namespace sansu
