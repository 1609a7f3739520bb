#pragma once

#include "frame/control_def.h"

#include <QWidget>
#include <span>

class QLabel;

namespace sansu {

// Turns a control definition into a widget on `parent` (or on the Frame the
// definition names), sets its design name as the object name and places it.
// A text box keeps what is typed inside it (box_fit.h), a picture shows its
// picture (pictures.h).
QWidget* BuildControl(const ControlDef& def, QWidget* parent);

// Names, styles and places an existing widget as a definition says.
void PlaceControl(const ControlDef& def, QWidget* widget);

void BuildControls(std::span<const ControlDef> defs, QWidget* parent);

// Sets the text of a label; a label that sizes itself to its text resizes.
void SetLabelText(QLabel* label, const QString& text);

// Places a window in the middle of the primary screen.
void CenterOnScreen(QWidget* window);

// Fills a window's background with a colour.
void PaintBackground(QWidget* window, QRgb colour);

} // namespace sansu
