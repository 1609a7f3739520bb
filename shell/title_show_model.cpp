#include "shell/title_show_model.h"

#include <cmath>

namespace sansu {
namespace {

// The glide: 901 steps; in each, Image3 is set back below the page and then
// moved up 601 times to the same place, which only paces the show.
constexpr int kGlideSteps = 901;
constexpr int kRepeatedMoves = 601;
// The single-unit slides.
constexpr int kSlideRightEnd = 6700;
constexpr int kSlideLeftEnd = 8000;

// Ellipse sizes and angles. The angle is a double that grows by 0.05 while it
// stays at or below 3.14, so it takes 63 values and stops short of pi.
constexpr int kSmallestSize = 200;
constexpr int kLargestSize = 1600;
constexpr int kSizeStep = 100;
constexpr double kAngleStep = 0.05;
constexpr double kAngleBound = 3.14;
constexpr int kFamilyOffset = 150;

int AngleCount()
{
    int n = 0;
    for (double t = 0; t <= kAngleBound; t += kAngleStep)
        ++n;
    return n;
}

void Glide(ShowSink& sink)
{
    sink.beginPhase(ShowPhase::Glide, 1 + long{kGlideSteps} * (2 + kRepeatedMoves));
    sink.move(ShowPicture::Image2, {0, 1000});
    for (int i = 0; i < kGlideSteps; ++i) {
        sink.move(ShowPicture::Image2, {10.0 * i, 10.0 * i + 1000});
        sink.move(ShowPicture::Image3, {3000, 8000});
        for (int k = 0; k < kRepeatedMoves; ++k)
            sink.move(ShowPicture::Image3, {3000, 8000 - 10.0 * i});
    }
}

void Slides(ShowSink& sink)
{
    sink.beginPhase(ShowPhase::SlideRight, 2 + kSlideRightEnd);
    sink.move(ShowPicture::Image4, {0, 5000});
    for (int k = 0; k <= kSlideRightEnd; ++k)
        sink.move(ShowPicture::Image4, {double(k), 5000});

    sink.beginPhase(ShowPhase::SlideLeft, 2 + kSlideLeftEnd);
    sink.move(ShowPicture::Image5, {8000, 5000});
    for (int k = 0; k <= kSlideLeftEnd; ++k)
        sink.move(ShowPicture::Image5, {double(8000 - k), 5000});

    // Image4 goes back out at the left; then Image5 is parked at the right.
    sink.beginPhase(ShowPhase::SlideBack, 3 + kSlideLeftEnd);
    sink.move(ShowPicture::Image4, {6700, 5000});
    for (int k = 0; k <= kSlideLeftEnd; ++k)
        sink.move(ShowPicture::Image4, {double(6700 - k), 5000});
    sink.move(ShowPicture::Image5, {20000, 5000});
}

void Ellipses(ShowSink& sink)
{
    const int colours = kLastEllipseColour - kFirstEllipseColour + 1;
    const int sizes = (kLargestSize - kSmallestSize) / kSizeStep + 1;
    sink.beginPhase(ShowPhase::Ellipses, 1 + long{colours} * sizes * AngleCount());
    int offset = 0;
    sink.clearLayer();
    for (int c = kFirstEllipseColour; c <= kLastEllipseColour; ++c) {
        for (int r = kSmallestSize; r <= kLargestSize; r += kSizeStep) {
            for (double t = 0; t <= kAngleBound; t += kAngleStep) {
                const EllipsePoint p = EllipseAt(r, t, offset);
                sink.point(p.x, p.y, c);
            }
        }
        offset += kFamilyOffset;
    }
}

} // namespace

TwipPoint PageToTwips(PagePoint at)
{
    // The scale is applied in single precision, as the page keeps it.
    const float x = static_cast<float>(at.x) * kUnitTwipsX;
    const float y = static_cast<float>(at.y) * kUnitTwipsY;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

std::uint32_t PaletteColour(int index)
{
    static constexpr std::uint32_t kPalette[16] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return kPalette[index & 15];
}

EllipsePoint EllipseAt(int r, double t, int offset)
{
    const double s = std::sin(t);
    const double x = 2.5 * r * s * s + 1000 + offset;
    const double y = r * s * std::cos(t) + 2000;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void PlayTitleShow(ShowSink& sink)
{
    Glide(sink);
    Slides(sink);
    Ellipses(sink);
    sink.beginPhase(ShowPhase::Wipe, 2);
    sink.clearLayer();
    sink.writeSignature(kSignatureAt);
}

} // namespace sansu
