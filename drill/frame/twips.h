#pragma once

#include <QRect>

namespace sansu {

// Layout is designed in twips (1/1440 inch). This is the one place where
// twips become pixels: 15 twips to the pixel at 96 dpi, scaled by the
// screen's logical dpi.
int Twips(int twips);
QRect TwipsRect(int x, int y, int width, int height);

} // namespace sansu
