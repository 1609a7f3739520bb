/*
 * Turns twips into whole pixels with one scale, fixed at the first call, so a primary screen must
 * exist by then or 96 dpi stays in use.
 */
#include "frame/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace sansu {
namespace {

double pixelsPerTwip()
{
    static const double scale = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        return (dpi > 0 ? dpi : 96.0) / 1440.0;
    }();
    return scale;
}

} // namespace

int Twips(int twips) { return static_cast<int>(std::lround(twips * pixelsPerTwip())); }

QRect TwipsRect(int x, int y, int width, int height)
{
    // Convert both edges so that neighbouring controls stay flush.
    const int left = Twips(x);
    const int top = Twips(y);
    // At 96 dpi a width of 20 twips gives 1 pixel at x = 0 but 2 at x = 20.
    return {left, top, Twips(x + width) - left, Twips(y + height) - top};
}

} // namespace sansu
