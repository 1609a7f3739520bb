#include "ratio_geometry/story_scene.h"

#include <vector>

namespace sansu {
namespace {

constexpr QRgb kBankOrange = 0xFF8000;
constexpr QRgb kRiverCyan = 0x80FFFF;
constexpr QRgb kWaveCyan = 0x00FFFF;
constexpr QRgb kSunYellow = 0xFFFF00;
constexpr QRgb kTrainRed = 0xFF8080;
constexpr QRgb kTamaBlue = 0x8080FF;

std::vector<DrawShape> scenery()
{
    std::vector<DrawShape> shapes{
        // The two banks under the track, then the river between and below them.
        FilledBox({360, 3840, 1215, 735}, kBankOrange),
        FilledBox({6360, 3840, 1215, 2295}, kBankOrange),
        FilledBox({240, 4560, 6135, 1095}, kRiverCyan),
    };
    // Nine waves side by side across the river, one of them a little lower.
    for (int i = 0; i < 9; ++i)
        shapes.push_back(Oval({240 + 645 * i, i == 4 ? 4680 : 4560, 975, 135}, kWaveCyan, kWaveCyan));
    shapes.push_back(Oval({2520, 4320, 375, 375}, kSunYellow, kSunYellow));
    shapes.push_back(FilledBox({2280, 4560, 135, 135}, kWaveCyan));

    // The rails, with a slanted tie about every 240 twips.
    shapes.push_back(Lines({{240, 3720}, {8760, 3720}}));
    shapes.push_back(Lines({{240, 3840}, {8760, 3840}}));
    for (int x = 240; x + 120 <= 8760; x += 240)
        shapes.push_back(Lines({{x, 3840}, {x + 120, 3720}}));

    // The red truss: the top chord and its diagonals.
    shapes.push_back(Lines({{2040, 3120}, {5880, 3120}}, rgb::red));
    shapes.push_back(Lines({{1560, 3720}, {2040, 3120}, {2520, 3720}, {3000, 3120}, {3480, 3720}, {3960, 3120},
                            {4440, 3720}, {4920, 3120}, {5400, 3720}, {5880, 3120}, {6360, 3720}},
                           rgb::red));
    return shapes;
}

} // namespace

std::span<const DrawShape> StoryScenery()
{
    static const std::vector<DrawShape> shapes = scenery();
    return shapes;
}

std::span<const StoryActor> StoryActors()
{
    static const std::vector<StoryActor> actors{
        {"Shape1(0)", FilledBox({100, 3480, 735, 255}, kTrainRed, rgb::red)},
        {"Shape2(0)", Oval({220, 3720, 135, 135}, rgb::black, rgb::black)},
        {"Shape2(1)", Oval({580, 3720, 135, 135}, rgb::black, rgb::black)},
        {"Shape6(0)", Oval({5160, 5040, 255, 255}, kTamaBlue, kTamaBlue)},
        {"Shape6(1)", Oval({5280, 5160, 855, 255}, kTamaBlue, kTamaBlue)},
    };
    return actors;
}

} // namespace sansu
