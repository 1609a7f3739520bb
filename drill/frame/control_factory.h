#pragma once

#include "frame/control_def.h"

#include <QImage>
#include <QWidget>
#include <span>

class QLabel;

namespace sansu {

// Turns a control definition into a widget on `parent` (or on the Frame the
// definition names), sets its design name as the object name and places it.
QWidget* BuildControl(const ControlDef& def, QWidget* parent);

// Names, styles and places an existing widget as a definition says.
void PlaceControl(const ControlDef& def, QWidget* widget);

void BuildControls(std::span<const ControlDef> defs, QWidget* parent);

// Loads every font a text box designed in `designed` takes for a number that
// does not fit it at that size (its smaller sizes, and its narrower widths
// at the smallest), so that the first such number, a correction Grade
// writes, does not wait for them.
void LoadBoxFonts(const QFont& designed);

// Sets the text of a label; a label that sizes itself to its text resizes.
void SetLabelText(QLabel* label, const QString& text);

// Places a window in the middle of the primary screen.
void CenterOnScreen(QWidget* window);

// Fills a window's background with a colour.
void PaintBackground(QWidget* window, QRgb colour);

// Reads one of the program's own pictures, a PNG. Naming the format spares
// the toolkit its search through the image plug-ins, each loaded (with the
// JPEG and SVG libraries behind them) to be asked whether it reads the file
// before the built-in PNG reader is tried.
QImage ReadPng(const QString& path);

// Reads one of the program's pictures, named by its PNG: from the pixels
// stored beside it (the same name ending in .pixels, made from the PNG at
// build time) when the program holds them, so that nothing is decoded, or
// else from the PNG.
QImage ReadPicture(const QString& png);

} // namespace sansu
