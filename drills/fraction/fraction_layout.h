#pragma once

#include "frame/control_def.h"

#include <string_view>
#include <vector>

namespace sansu {

// Where one fraction stands on screen (twips): a numerator cell over a
// denominator cell, both of one size and flush left, with a thin bar between
// them. The bar has its own span because it lines up with the
// digits, not with the cell edges: a right-aligned number in a wide cell
// sits over a bar that is shifted to the right.
struct FractionPlace {
    int x = 0;            // left edge of both cells
    int numeratorY = 0;   // top of the numerator cell
    int denominatorY = 0; // top of the denominator cell
    int w = 0;            // size of each cell
    int h = 0;
    int barX = 0; // the bar; a width of 0 leaves the fraction without one
    int barY = 0;
    int barW = 0;
};

// Design names of the two cells, e.g. "Label1(0)" and "Label2(0)".
struct FractionNames {
    QString numerator;
    QString denominator;
};

// One pixel at 96 dpi: a bar that separates without looking like a rule line.
inline constexpr int kFractionBarThickness = 15;

// The object name of the bar under a numerator cell ("Label1(0)" gives
// "Label1(0)-bar"); the bars are drawn lines with no names of their own.
QString FractionBarName(const QString& numerator);

// The controls of one fraction in creation order: numerator, bar,
// denominator. Both cells are of `kind` (labels for shown operands and red
// results, answer boxes for the pupil's cells) and share `style`; the bar
// takes the style's text colour, black when it has none. Creating the
// numerator before the denominator keeps the tab order top to bottom.
std::vector<ControlDef> FractionControls(const FractionNames& names, Kind kind,
                                         const FractionPlace& place, const Style& style);

// Appends `more` (the controls of one fraction, say) to a window's table.
void AppendControls(std::vector<ControlDef>& defs, const std::vector<ControlDef>& more);

// The looks of the numbers in the fraction windows, all bold Gothic 12 point:
// given terms white with the digits at the right, the pupil's boxes white
// and right-aligned, the red answers centred over and under their bar.
inline const FontDef kFractionNumberFont{Face::Gothic, 12, true};
inline const Style kFractionTerm{.font = kFractionNumberFont,
                                 .bg = rgb::white,
                                 .align = Qt::AlignRight | Qt::AlignVCenter};
inline const Style kFractionBox{.font = kFractionNumberFont, .bg = rgb::white, .align = Qt::AlignRight};
inline const Style kFractionResult{.font = kFractionNumberFont, .fg = rgb::red, .align = Qt::AlignCenter};
// The operation sign and "＝" between the fractions.
inline const Style kFractionSign{.font = {Face::Gothic, 14.25, true}, .align = Qt::AlignCenter};

// A text of a model's sheet (a heading, a sign) as the window shows it.
QString SheetText(std::u16string_view text);

// In the windows of five fraction problems, the Label6 elements that hold
// problem p's sign and its "＝": 0/1, 2/3 and 4/5, then 8/9 and 10/11 (the
// title is Label6(6)).
int SignLabelIndex(int problem);

} // namespace sansu
