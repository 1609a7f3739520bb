#pragma once

// The title show of Form1 as plain data: which picture moves where, which
// points are drawn in which colour, when the drawing layer is wiped and where
// the signature goes. No widgets: the player in title_show.cpp paints it,
// tests count it.

#include <cstdint>

namespace sansu {

// Form1 draws in its own scale: one page unit is 0.93 twip across and
// 0.9054545 twip down (the values as single-precision numbers).
inline constexpr float kUnitTwipsX = 0.93000007f;
inline constexpr float kUnitTwipsY = 0.90545452f;

// A position on Form1 in page units; y grows downwards.
struct PagePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PagePoint&, const PagePoint&) = default;
};

// A position in twips of the client area.
struct TwipPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

TwipPoint PageToTwips(PagePoint at);

enum class ShowPicture { Image2, Image3, Image4, Image5 };
inline constexpr int kShowPictureCount = 4;

// The parts of the show in the order they are played; the player gives
// each part its share of the running time.
enum class ShowPhase {
    Glide,      // Image2 runs down to the right while Image3 rises
    SlideRight, // Image4 crosses to the right
    SlideLeft,  // Image5 crosses to the left
    SlideBack,  // Image4 goes back out at the left, Image5 is parked
    Ellipses,   // the seven families of ellipses, point by point
    Wipe,       // the ellipses vanish and the signature is written
};
inline constexpr int kShowPhaseCount = 6;

// Receives the show's actions one by one, in order.
class ShowSink {
public:
    virtual ~ShowSink() = default;
    // A part of the show begins; exactly `actions` calls of move, clearLayer,
    // point and writeSignature follow before the next part begins.
    virtual void beginPhase(ShowPhase phase, long actions) = 0;
    // Sets the picture's top left corner, keeping its size.
    virtual void move(ShowPicture picture, PagePoint to) = 0;
    // Removes every point and text drawn so far.
    virtual void clearLayer() = 0;
    // Sets one point in a colour of the 16-colour palette.
    virtual void point(float x, float y, int colour) = 0;
    // Writes the signature line with its top left corner here.
    virtual void writeSignature(PagePoint at) = 0;
};

// Colour indexes of the seven ellipse families, in drawing order.
inline constexpr int kFirstEllipseColour = 9;
inline constexpr int kLastEllipseColour = 15;

// RGB of a colour of the standard 16-colour palette (0..15).
std::uint32_t PaletteColour(int index);

// The point at angle t of the ellipse of size r, for a family standing
// `offset` units to the right; both coordinates rounded to single precision.
struct EllipsePoint {
    float x = 0;
    float y = 0;
};
EllipsePoint EllipseAt(int r, double t, int offset);

// Where the signature line goes.
inline constexpr PagePoint kSignatureAt{6000, 500};

// Plays the whole show, from its first move to the signature, into `sink`.
void PlayTitleShow(ShowSink& sink);

} // namespace sansu
