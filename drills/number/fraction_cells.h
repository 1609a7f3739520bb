#pragma once

#include <span>

class QWidget;

namespace sansu {

// The cells of a drill window whose problems are fractions, addressed by
// problem index: the shown fraction Label1 over Label2, the pupil's boxes
// Text1 over Text2, and the red answer Label6 over Label8 with its bar.
// `count` is the number of problems.

// Empties the labels, then the boxes, and hides the red answers' bars.
void ClearFractionCells(const QWidget* form, int count);

// Shows the problems' fractions in Label1 over Label2.
void ShowFractions(const QWidget* form, std::span<const float> numerators, std::span<const float> denominators);

// Shows or hides the bars of the red answers; a problem whose red answer has
// no bar is passed over.
void ShowResultBars(const QWidget* form, int count, bool visible);

} // namespace sansu
