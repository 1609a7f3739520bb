// The title show as data: its parts, step counts, end positions and points.
#include "shell/title_show_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace sansu {
namespace {

// Records everything the show does, as the page would see it.
class Recorder : public ShowSink {
public:
    // One part of the show as recorded. The announced count comes from beginPhase and the actions
    // count from the calls that follow it, so comparing the two shows whether a part did as much
    // as it said.
    struct Part {
        ShowPhase phase;
        long announced = 0;
        long actions = 0;
        // Picture positions after the part's latest action, not only of the pictures this part
        // moved.
        std::array<PagePoint, kShowPictureCount> endAt{};
    };
    struct Dot {
        float x;
        float y;
        int colour;
    };

    // The new part starts with the positions left by the one before, so a picture it never moves
    // still has a valid end position.
    void beginPhase(ShowPhase phase, long actions) override { parts.push_back({phase, actions, 0, at}); }
    void move(ShowPicture picture, PagePoint to) override
    {
        // The enum value is the array index, so each picture's value must lie below
        // kShowPictureCount.
        const auto i = static_cast<std::size_t>(picture);
        at[i] = to;
        ++moves[i];
        count();
    }
    // Wiping also drops the signature, so a signature still present at the end was written after
    // the last wipe. The drawn list is left alone, because it holds the points of the whole show.
    void clearLayer() override
    {
        ++clears;
        onLayer.clear();
        signature.reset();
        count();
    }
    void point(float x, float y, int colour) override
    {
        onLayer.push_back({x, y, colour});
        drawn.push_back({x, y, colour});
        count();
    }
    void writeSignature(PagePoint where) override
    {
        signature = where;
        count();
    }

    std::vector<Part> parts;
    std::array<PagePoint, kShowPictureCount> at{};
    std::array<long, kShowPictureCount> moves{};
    std::vector<Dot> drawn;   // every point of the show
    std::vector<Dot> onLayer; // points not wiped yet
    int clears = 0;
    std::optional<PagePoint> signature;

private:
    // Call this after the recorder's own state has changed: the copy into endAt must already hold
    // the new position.
    void count()
    {
        // A fatal assertion returns from this function, which keeps back() from being called on an
        // empty vector.
        ASSERT_FALSE(parts.empty()) << "an action before the first part";
        ++parts.back().actions;
        parts.back().endAt = at;
    }
};

class TitleShowModel : public ::testing::Test {
protected:
    // The show is played once for the whole suite and the tests only read the recording. A test
    // that changed it would affect the others.
    static void SetUpTestSuite()
    {
        show = new Recorder;
        PlayTitleShow(*show);
    }
    static void TearDownTestSuite()
    {
        delete show;
        show = nullptr;
    }
    static Recorder* show;
};
Recorder* TitleShowModel::show = nullptr;

constexpr auto kImage2 = static_cast<std::size_t>(ShowPicture::Image2);
constexpr auto kImage3 = static_cast<std::size_t>(ShowPicture::Image3);
constexpr auto kImage4 = static_cast<std::size_t>(ShowPicture::Image4);
constexpr auto kImage5 = static_cast<std::size_t>(ShowPicture::Image5);

TEST_F(TitleShowModel, PartsComeInOrderAndCarryOutWhatTheyAnnounce)
{
    const ShowPhase order[] = {ShowPhase::Glide,     ShowPhase::SlideRight, ShowPhase::SlideLeft,
                               ShowPhase::SlideBack, ShowPhase::Ellipses,   ShowPhase::Wipe};
    // Fatal, because the loop below indexes parts by the expected length.
    ASSERT_EQ(show->parts.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(show->parts[i].phase, order[i]) << i;
        EXPECT_EQ(show->parts[i].actions, show->parts[i].announced) << i;
    }
}

TEST_F(TitleShowModel, EveryStepIsCarriedOut)
{
    // Image2: the start and 901 steps. Image3: 901 steps of one reset and
    // 601 repeated moves. Image4: 6701 steps right and 8001 back, each with
    // its start. Image5: its start, 8001 steps and the parking move.
    EXPECT_EQ(show->moves[kImage2], 1 + 901);
    EXPECT_EQ(show->moves[kImage3], 901 * (1 + 601));
    // The moves are totals over the whole show, so this adds the steps of SlideRight and
    // SlideBack.
    EXPECT_EQ(show->moves[kImage4], 1 + 6701 + 1 + 8001);
    EXPECT_EQ(show->moves[kImage5], 1 + 8001 + 1);
    // 7 colours x 15 sizes x 63 points per ellipse = 6615.
    EXPECT_EQ(show->drawn.size(), 6615u);
    EXPECT_EQ(show->clears, 2);
}

TEST_F(TitleShowModel, PicturesStandWhereEachPartLeavesThem)
{
    struct Case {
        ShowPhase phase;
        std::size_t picture;
        PagePoint at;
    };
    const Case cases[] = {
        {ShowPhase::Glide, kImage2, {9000, 10000}},      // ran down to the right
        {ShowPhase::Glide, kImage3, {3000, -1000}},      // rose out at the top
        {ShowPhase::SlideRight, kImage4, {6700, 5000}},  // crossed to the right
        {ShowPhase::SlideLeft, kImage5, {0, 5000}},      // stopped at the left edge
        {ShowPhase::SlideBack, kImage4, {-1300, 5000}},  // left the page at the left
        {ShowPhase::SlideBack, kImage5, {20000, 5000}},  // parked at the right
        {ShowPhase::Wipe, kImage2, {9000, 10000}},
        {ShowPhase::Wipe, kImage3, {3000, -1000}},
        {ShowPhase::Wipe, kImage4, {-1300, 5000}},
        {ShowPhase::Wipe, kImage5, {20000, 5000}},
    };
    for (const Case& c : cases) {
        // The phase value serves as the index into parts, which works only while the enumerators
        // are numbered in playing order.
        const auto& part = show->parts[static_cast<std::size_t>(c.phase)];
        EXPECT_EQ(part.endAt[c.picture], c.at) << "part " << int(c.phase) << " picture " << c.picture;
    }
}

TEST_F(TitleShowModel, EllipsesAreWipedAndTheSignatureStays)
{
    EXPECT_TRUE(show->onLayer.empty());
    ASSERT_TRUE(show->signature.has_value());
    // The parentheses keep the macro from splitting the braced initializer at its comma.
    EXPECT_EQ(*show->signature, (PagePoint{6000, 500}));
}

TEST_F(TitleShowModel, SevenFamiliesOfFifteenEllipsesTouchAtTheirLeftmostPoint)
{
    for (int c = 9; c <= 15; ++c) {
        const int offset = 150 * (c - 9);
        std::vector<Recorder::Dot> family;
        for (const auto& d : show->drawn)
            if (d.colour == c)
                family.push_back(d);
        // Fatal, because the size of each ellipse is worked out below from a point's position in
        // the family, 63 points to a size.
        ASSERT_EQ(family.size(), 15u * 63u) << "colour " << c;
        // Drawn one colour after the other.
        EXPECT_EQ(show->drawn[static_cast<std::size_t>(c - 9) * 945].colour, c);

        int leftmost = 0;
        for (std::size_t k = 0; k < family.size(); ++k) {
            const auto& d = family[k];
            // An exact comparison works because the sine terms vanish at angle 0, leaving x and y
            // at the touching point without rounding.
            if (d.x == 1000.0f + static_cast<float>(offset)) {
                EXPECT_EQ(d.y, 2000.0f);
                ++leftmost;
            }
            EXPECT_GE(d.x, 1000.0f + static_cast<float>(offset)) << "colour " << c;
            // Each size r traces the ellipse with half-axes 1.25 r and r / 2
            // whose leftmost point is (1000 + offset, 2000).
            const double r = 200 + 100 * static_cast<double>(k / 63);
            // The integer division k / 63 gives the size: point 130 is in group 2, so r is 400.
            // The centre then lies 500 to the right of the touching point, and u and v are the
            // distances from it in half-axes.
            const double u = (d.x - (1000 + offset + 1.25 * r)) / (1.25 * r);
            const double v = (d.y - 2000) / (r / 2);
            // On the ellipse u² + v² is 1; the tolerance covers coordinates stored as float.
            EXPECT_NEAR(u * u + v * v, 1.0, 1e-3) << "colour " << c << " point " << k;
        }
        EXPECT_EQ(leftmost, 15) << "one touching point per size, colour " << c;
    }
}

TEST(TitleShowPoints, SingleValuesAtChosenAngles)
{
    struct Case {
        int r;
        double t;
        int offset;
        float x;
        float y;
    };
    // The rows follow x = 1000 + offset + 2.5 r sin(t)^2 and y = 2000 + r / 2 x sin(2t). For r
    // 1600, angle pi / 4 and offset 900, x is 1900 + 4000 x 0.5 = 3900 and y is 2000 + 800 = 2800.
    const Case cases[] = {
        {200, 0.0, 0, 1000.0f, 2000.0f},
        {200, std::numbers::pi / 2, 0, 1500.0f, 2000.0f},
        {1600, std::numbers::pi / 4, 900, 3900.0f, 2800.0f},
        {400, std::numbers::pi / 4, 150, 1650.0f, 2200.0f},
        // 750 sin(0.05)^2 = 1.87344 and 150 sin(0.1) = 14.97501.
        {300, 0.05, 0, 1001.8734f, 2014.975f},
    };
    for (const Case& c : cases) {
        const EllipsePoint p = EllipseAt(c.r, c.t, c.offset);
        // Compares within a few units in the last place, since the sines are not exact in floating
        // point.
        EXPECT_FLOAT_EQ(p.x, c.x) << c.r << " " << c.t;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.r << " " << c.t;
    }
}

TEST(TitleShowPoints, PaletteColoursOfTheFamilies)
{
    // Above 8, each of the three low bits of the colour number fills one byte: 13 = 8 + 4 + 1
    // fills the highest and the lowest, giving 0xFF00FF.
    const std::uint32_t expected[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (int c = 9; c <= 15; ++c)
        EXPECT_EQ(PaletteColour(c), expected[c - 9]) << c;
}

TEST(TitleShowPoints, PageUnitsBecomeTwipsInTheSinglePrecisionScale)
{
    struct Case {
        PagePoint at;
        TwipPoint twips;
    };
    // Both axes have their own scale, and the results are the nearest whole twips. With the
    // corner's ratio, 10000 down is 10000 x 7155 / 7902 = 9054.67, so 9055, while 5000 gives
    // 4527.33, so 4527. Cutting off the fraction would fail the first. The negative row checks a
    // picture that has left the page.
    const Case cases[] = {
        {{9742, 7902}, {9060, 7155}}, // the designed client area's corner
        {{9000, 10000}, {8370, 9055}},
        {{-1300, 5000}, {-1209, 4527}},
        {{20000, 5000}, {18600, 4527}},
        {{6000, 500}, {5580, 453}},
        {{0, 1000}, {0, 905}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageToTwips(c.at), c.twips) << c.at.x << "," << c.at.y;
}

} // namespace
} // namespace sansu
