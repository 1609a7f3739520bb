#pragma once

#include <QImage>
#include <QString>

class QLabel;
class QWidget;

namespace sansu {

// A label that shows one of the program's pictures, filling it.
QLabel* MakePictureLabel(QWidget* parent);

// Shows the picture named by its PNG in `label`, loaded as many device
// pixels as the label covers, as it stands now.
void ShowPicture(QLabel* label, const QString& png);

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
