#pragma once

#include <QFont>

class QLineEdit;

namespace sansu {

// Keeps what is typed into `box`, designed in `designed`, inside it, as its
// text changes: at the largest size that leaves a little air between the
// text and the border, taking first the room the design leaves beside the
// box, then a smaller size down to one a child reads, then narrower letters.
void KeepTextInBox(QLineEdit* box, const QFont& designed);

// Loads every font a text box designed in `designed` takes for a number that
// does not fit it at that size (its smaller sizes, and its narrower widths
// at the smallest), so that the first such number, a correction Grade
// writes, does not wait for them.
void LoadBoxFonts(const QFont& designed);

} // namespace sansu
