#include "ratio_geometry/geometry_figures.h"

#include <vector>

namespace sansu {
namespace {

const FontDef kLetters{Face::Gothic, 9.75, true};

std::vector<DrawShape> figures()
{
    return {
        // 1, the cuboid: top face, vertical edges, bottom edges.
        Lines({{960, 1080}, {1560, 720}, {2280, 1080}, {1680, 1440}, {960, 1080}}),
        Lines({{960, 1080}, {960, 2040}}),
        Lines({{1680, 1440}, {1680, 2400}}),
        Lines({{2280, 1080}, {2280, 2040}}),
        Lines({{960, 2040}, {1680, 2400}, {2280, 2040}}),
        // A along the front left edge, B along the front right edge, C the height.
        Lines({{360, 2400}, {1080, 2760}}),
        Lines({{360, 2400}, {960, 2040}}),
        Lines({{1080, 2760}, {1680, 2400}}),
        Lines({{1920, 2520}, {2520, 2160}}),
        Lines({{1680, 2400}, {1920, 2520}}),
        Lines({{2280, 2040}, {2520, 2160}}),
        Lines({{360, 1080}, {360, 2040}}),
        Lines({{360, 1080}, {840, 1080}}),
        Lines({{360, 2040}, {840, 2040}}),
        Caption({720, 2400}, QStringLiteral("A"), kLetters),
        Caption({2160, 2400}, QStringLiteral("B"), kLetters),
        Caption({120, 1440}, QStringLiteral("C"), kLetters),

        // 2, the cylinder: top and bottom ellipses and the two sides.
        Oval({3360, 1560, 735, 375}),
        Oval({3360, 2400, 735, 375}),
        Lines({{3360, 1800}, {3360, 2520}}),
        Lines({{4080, 1800}, {4080, 2520}}),
        // The diameter D above it and the height H at its left.
        Lines({{3360, 1320}, {4080, 1320}}),
        Lines({{3360, 1200}, {3360, 1560}}),
        Lines({{4080, 1200}, {4080, 1560}}),
        Lines({{3000, 1680}, {3000, 2640}}),
        Lines({{2880, 1680}, {3360, 1680}}),
        Lines({{2880, 2640}, {3360, 2640}}),
        Caption({3600, 1080}, QStringLiteral("D"), kLetters),
        Caption({3000, 2040}, QStringLiteral("H"), kLetters),

        // 3, the triangular prism: the triangle over the rectangle of its side.
        Lines({{5880, 1320}, {5400, 2040}, {6360, 2040}, {5880, 1320}}),
        OutlinedBox({5400, 2040, 960, 720}),
        // The triangle's height and the prism's height H.
        Lines({{6600, 1320}, {6600, 2040}}),
        Lines({{6000, 1320}, {6720, 1320}}),
        Lines({{6840, 2040}, {6840, 2760}}),
        Lines({{6480, 2040}, {6960, 2040}}),
        Lines({{6480, 2760}, {6960, 2760}}),
        Caption({5640, 1800}, QStringLiteral("底辺"), kLetters, QStringLiteral("底辺《ていへん》")),
        Caption({6480, 1560}, QStringLiteral("高さ"), kLetters, QStringLiteral("高《たか》さ")),
        Caption({6840, 2280}, QStringLiteral("H"), kLetters),

        // 4, the trapezoid.
        Lines({{1200, 3840}, {1920, 3840}, {2160, 4440}, {960, 4440}, {1200, 3840}}),
        Caption({1320, 3600}, QStringLiteral("短辺"), kLetters, QStringLiteral("短辺《たんぺん》")),
        Caption({1320, 4560}, QStringLiteral("長辺"), kLetters, QStringLiteral("長辺《ちょうへん》")),
        Caption({2160, 3960}, QStringLiteral("高さ"), kLetters, QStringLiteral("高《たか》さ")),

        // 5, the ring: a light blue disc with a white hole.
        Oval({3240, 3720, 855, 855}, rgb::black, rgb::lightBlue),
        Oval({3480, 3960, 375, 375}, rgb::black, rgb::white),
        Caption({3360, 3360}, QStringLiteral("ドーナツ"), kLetters),
    };
}

} // namespace

std::span<const DrawShape> GeometryFigures()
{
    static const std::vector<DrawShape> shapes = figures();
    return shapes;
}

} // namespace sansu
