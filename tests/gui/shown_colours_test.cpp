// The rules of the colour settings, over every colour the program's windows
// are drawn in: as designed, nothing changes; in くっきり and in しろくろ
// はんてん every ink stands at least 7:1 against every ground, every edge
// 3:1 against every ground and face, the focus ring 3:1 against every face
// and edge it replaces; a colour keeps its hue (a correction stays red);
// light on dark is light on dark.
#include "frame/control_def.h"
#include "frame/shown_colours.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace sansu {
namespace {

// The windows' design colours of texts and lines: the program's named
// inks and those a window keeps of its own (the notices' frame, the records
// window's days not practised, its charts' labels and axes, the stamp
// card's Sundays and Saturdays, the title show's signature, the boards'
// typed answers, the records' button edges).
const std::vector<QRgb> kInks = {
    rgb::black, rgb::red, rgb::blue, rgb::darkBlue, rgb::magenta, 0x808080, 0x707070,
    0x404040,   0xC00000, 0x0000C0, 0xC00080,      0x000040,     0x606060,
};
// And of grounds and faces: windows, labels, buttons and frames, the
// splash's paper, the notices, the records window's rows, grid, headings
// and stamps, the hundred boards' headings and boxes, the toolkit's grey.
const std::vector<QRgb> kGrounds = {
    rgb::white, rgb::lightGreen, rgb::lightBlue, rgb::salmon, rgb::pinkViolet, rgb::pink, rgb::lightPink,
    rgb::orange, 0xFFF8E4, 0xFFFFE0, 0xFFFFE8, 0xE0E0E0, 0xC0C0C0, 0xFFD8D8, 0xFFC0FF, 0xEFEFEF, 0xFFFF80,
    0xC0FFFF,
};

std::vector<QRgb> AllColours()
{
    std::vector<QRgb> all = kInks;
    all.insert(all.end(), kGrounds.begin(), kGrounds.end());
    return all;
}

double Hue(QRgb c)
{
    return QColor(c).hsvHueF();
}

bool Saturated(QRgb c) { return QColor(c).hsvSaturationF() > 0.2f && QColor(c).valueF() > 0.2f; }

TEST(ShownColours, AsDesignedNothingChanges)
{
    for (const QRgb c : AllColours()) {
        EXPECT_EQ(ShownInk(Colours::Plain, c), c);
        EXPECT_EQ(ShownGround(Colours::Plain, c), c);
        EXPECT_EQ(ShownEdge(Colours::Plain, c), QColor(c).darker(140).rgb() & 0xFFFFFF);
    }
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0xFF123456);
    EXPECT_EQ(ShownGroundPicture(Colours::Plain, picture), picture);
}

class SettingRules : public ::testing::TestWithParam<Colours> {};

TEST_P(SettingRules, EveryInkStandsOutAgainstEveryGround)
{
    const Colours colours = GetParam();
    for (const QRgb ink : kInks) {
        const QRgb shownInk = ShownInk(colours, ink);
        for (const QRgb ground : kGrounds) {
            const QRgb shownGround = ShownGround(colours, ground);
            EXPECT_GE(ContrastRatio(shownInk, shownGround), 7.0)
                << std::hex << ink << " on " << ground << " as " << shownInk << " on " << shownGround;
        }
    }
    EXPECT_GE(ContrastRatio(ShownSelectedText(colours, 0xFFFFFF), ShownSelection(colours, 0x308CC6)), 7.0);
}

TEST_P(SettingRules, EdgesAndTheFocusRingShowAgainstWhatIsAroundThem)
{
    const Colours colours = GetParam();
    const QRgb ring = FocusRing(colours);
    for (const QRgb face : kGrounds) {
        const QRgb edge = ShownEdge(colours, face);
        for (const QRgb ground : kGrounds)
            EXPECT_GE(ContrastRatio(edge, ShownGround(colours, ground)), 3.0) << std::hex << face << " in " << ground;
        // The ring takes the place of a face's edge and of its outer pixels.
        EXPECT_GE(ContrastRatio(ring, edge), 3.0) << std::hex << face;
        EXPECT_GE(ContrastRatio(ring, ShownGround(colours, face)), 3.0) << std::hex << face;
    }
}

TEST_P(SettingRules, AColourKeepsItsHue)
{
    const Colours colours = GetParam();
    for (const QRgb c : AllColours()) {
        for (const QRgb shown : {ShownInk(colours, c), ShownGround(colours, c)}) {
            if (!Saturated(c) || !Saturated(shown))
                continue;
            const double turn = std::abs(Hue(c) - Hue(shown));
            EXPECT_LT(std::min(turn, 1.0 - turn), 0.03) << std::hex << c << " shown " << shown;
        }
    }
    // The corrections are red still, however far they are darkened or lightened.
    const QColor red(ShownInk(colours, rgb::red));
    EXPECT_NEAR(red.hsvHueF(), 0.0, 0.01);
    EXPECT_GT(red.hsvSaturationF(), 0.3f);
}

TEST_P(SettingRules, APictureTextsStandOnIsAGroundInEveryPixel)
{
    const Colours colours = GetParam();
    const std::vector<QRgb> all = AllColours();
    QImage picture(static_cast<int>(all.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, 0, 0xFF000000 | all[static_cast<std::size_t>(x)]);
    const QImage shown = ShownGroundPicture(colours, picture);
    ASSERT_EQ(shown.size(), picture.size());
    for (int x = 0; x < shown.width(); ++x) {
        const double l = RelativeLuminance(shown.pixel(x, 0));
        if (colours == Colours::Clear)
            EXPECT_GE(l, kClearGround) << x;
        else
            EXPECT_LE(l, kInvertedGround) << x;
        EXPECT_EQ(shown.pixel(x, 0) & 0xFFFFFF, ShownGround(colours, picture.pixel(x, 0)));
    }
}

TEST(ShownColours, LightOnDarkTurnsTheDesignOver)
{
    // Black text on a white or pale ground becomes light text on a dark one.
    EXPECT_GT(RelativeLuminance(ShownInk(Colours::Inverted, rgb::black)), 0.9);
    for (const QRgb ground : {rgb::white, rgb::lightGreen, rgb::lightBlue, rgb::salmon})
        EXPECT_LT(RelativeLuminance(ShownGround(Colours::Inverted, ground)), RelativeLuminance(ground) / 10);
    for (const Colours c : {Colours::Plain, Colours::Clear, Colours::Inverted})
        EXPECT_EQ(ColoursNamed(ColoursName(c)), c);
    EXPECT_EQ(ColoursNamed(QStringLiteral("sepia")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingRules, ::testing::Values(Colours::Clear, Colours::Inverted),
                         [](const auto& info) { return ColoursName(info.param).toStdString(); });

} // namespace
} // namespace sansu
