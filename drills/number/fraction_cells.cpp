/*
 * Builds the control names of a fraction's cells from its index, and finds a red answer's bar in a
 * window through the name of its numerator.
 */
#include "number/fraction_cells.h"

#include "fraction/fraction_layout.h"
#include "frame/control_def.h"
#include "frame/line_control.h"

#include <QWidget>

namespace sansu {

QString ShownNumerator(int i) { return ArrayName("Label1", i); }
QString ShownDenominator(int i) { return ArrayName("Label2", i); }
QString AnswerNumerator(int i) { return ArrayName("Text1", i); }
QString AnswerDenominator(int i) { return ArrayName("Text2", i); }
QString RedNumerator(int i) { return ArrayName("Label6", i); }
QString RedDenominator(int i) { return ArrayName("Label8", i); }

PiecePlace ShownFractionPlace(int i) { return {.numerator = ShownNumerator(i), .denominator = ShownDenominator(i)}; }

void ShowResultBars(const QWidget* form, int count, bool visible)
{
    // findChild gives null where the form has no bar of that name, hence the test before ShowLine;
    // a count of 0 touches nothing.
    for (int i = 0; i < count; ++i)
        if (auto* bar = form->findChild<QWidget*>(FractionBarName(RedNumerator(i))))
            ShowLine(bar, visible);
}

} // namespace sansu
