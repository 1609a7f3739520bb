#pragma once

#include "frame/sheet_places.h"

#include <QString>

class QWidget;

namespace sansu {

// The cells of a drill window whose problems are fractions, by role and
// fraction index: the shown fraction Label1 over Label2, the pupil's boxes
// Text1 over Text2, and the red answer Label6 over Label8 with its bar.
QString ShownNumerator(int i);
QString ShownDenominator(int i);
QString AnswerNumerator(int i);
QString AnswerDenominator(int i);
QString RedNumerator(int i);
QString RedDenominator(int i);

// Where shown fraction i stands, as a piece of its problem.
PiecePlace ShownFractionPlace(int i);

// Shows or hides the bars of the red answers of fractions 0 .. count - 1; a
// fraction whose red answer has no bar is passed over.
void ShowResultBars(const QWidget* form, int count, bool visible);

} // namespace sansu
