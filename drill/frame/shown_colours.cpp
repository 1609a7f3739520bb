/*
 * Works out the colour shown on screen from the design colour. Inks, grounds and edges go through
 * MixedUntil, which searches for the least mix with black or white that meets a luminance bound;
 * for Inverted the lightness is turned over first. Disabled text, selections and the focus ring
 * take fixed colours there instead. The palette and picture functions apply these rules to whole
 * sets of colours, and the only state kept is the luminance table.
 */
#include "frame/shown_colours.h"

#include <QHash>
#include <array>
#include <cmath>

namespace sansu {
namespace {

// The linear light of each 8-bit channel value (sRGB), for the luminance.
const std::array<double, 256>& LinearLight()
{
    // Filled once, at the first call, so that the searches below cost lookups and not powers.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[static_cast<std::size_t>(v)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// `colour` moved by `step` 256ths of the way to `target`.
QRgb Mixed(QRgb colour, QRgb target, int step)
{
    // Division truncates towards zero, so half of 256 is added with the sign of the move to round
    // to the nearest. Halfway from 0 to 255 gives 128, from 255 to 0 gives 127; step 256 lands
    // exactly on the target.
    const auto channel = [step](int from, int to) { return from + ((to - from) * step + (to > from ? 128 : -128)) / 256; };
    return qRgb(channel(qRed(colour), qRed(target)), channel(qGreen(colour), qGreen(target)),
                channel(qBlue(colour), qBlue(target)));
}

// The least mix of `colour` with `target` (white or black) whose luminance
// passes `enough`: the hue stays, only the lightness moves.
template <class Enough>
QRgb MixedUntil(QRgb colour, QRgb target, Enough enough)
{
    // A colour that already passes keeps its design value.
    if (enough(RelativeLuminance(colour)))
        return colour & 0xFFFFFF;
    int low = 0;    // not enough
    int high = 256; // enough: the target itself
    // Halves the span until the two bounds are neighbours, eight rounds from 256. This needs a
    // test that, once passed on the way to `target`, stays passed, and a target that passes
    // itself, since step 256 is never tried. Pure red as Clear ink, with black as target, ends at
    // step 95 as 0xA00000.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        if (enough(RelativeLuminance(Mixed(colour, target, mid))))
            high = mid;
        else
            low = mid;
    }
    return (high == 256 ? target : Mixed(colour, target, high)) & 0xFFFFFF;
}

// The same hue and saturation with the lightness turned over: white to
// black, a pale green to a deep one; a pure colour stays itself.
QRgb TurnedOver(QRgb colour)
{
    const QColor c(colour);
    float h = 0, s = 0, l = 0;
    c.getHslF(&h, &s, &l);
    // Lightness 0.8 becomes 0.2. A grey comes with hue -1, which fromHslF accepts.
    return QColor::fromHslF(h, s, 1.0f - l).rgb() & 0xFFFFFF;
}

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

// An ink on the grounds of each setting.
constexpr double kClearInk = (kClearGround + 0.05) / kInkContrast - 0.05;
// With the header's values this is 0.08 * 7.2 - 0.05 = 0.526, and the Clear bound above is 0.90 /
// 7.2 - 0.05 = 0.075. A change to a ground bound moves the ink bound with it.
constexpr double kInvertedInk = (kInvertedGround + 0.05) * kInkContrast - 0.05;
// An edge: 3:1 against every ground and against the face it bounds.
constexpr double kClearEdge = 0.20;
// Against the lightest Inverted ground this gives 0.25 / 0.08, about 3.1:1; the Clear edge against
// the darkest Clear ground gives 0.90 / 0.25 = 3.6:1.
constexpr double kInvertedEdge = 0.20;

} // namespace

QString ColoursName(Colours colours)
{
    switch (colours) {
    case Colours::Plain: return QStringLiteral("plain");
    case Colours::Clear: return QStringLiteral("clear");
    case Colours::Inverted: return QStringLiteral("inverted");
    }
    return QStringLiteral("plain");
}

std::optional<Colours> ColoursNamed(const QString& name)
{
    // Compared with ColoursName itself, so both directions share one spelling; an unknown or empty
    // name gives nullopt.
    for (const Colours c : {Colours::Plain, Colours::Clear, Colours::Inverted})
        if (name == ColoursName(c))
            return c;
    return std::nullopt;
}

double RelativeLuminance(QRgb colour)
{
    const auto& light = LinearLight();
    return 0.2126 * light[static_cast<std::size_t>(qRed(colour))]
         + 0.7152 * light[static_cast<std::size_t>(qGreen(colour))]
         + 0.0722 * light[static_cast<std::size_t>(qBlue(colour))];
}

double ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white and
    // black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb ShownInk(Colours colours, QRgb design)
{
    design &= 0xFFFFFF;
    switch (colours) {
    case Colours::Plain: return design;
    case Colours::Clear: return MixedUntil(design, kBlack, [](double l) { return l <= kClearInk; });
    // Black ink turns to white and passes at once; white ink turns to black and is lightened to
    // grey 192, luminance about 0.527.
    case Colours::Inverted: return MixedUntil(TurnedOver(design), kWhite, [](double l) { return l >= kInvertedInk; });
    }
    return design;
}

QRgb ShownGround(Colours colours, QRgb design)
{
    design &= 0xFFFFFF;
    switch (colours) {
    case Colours::Plain: return design;
    case Colours::Clear: return MixedUntil(design, kWhite, [](double l) { return l >= kClearGround; });
    case Colours::Inverted:
        return MixedUntil(TurnedOver(design), kBlack, [](double l) { return l <= kInvertedGround; });
    }
    return design;
}

QRgb ShownEdge(Colours colours, QRgb designFace)
{
    designFace &= 0xFFFFFF;
    switch (colours) {
    case Colours::Plain: return QColor(designFace).darker(140).rgb() & 0xFFFFFF; // 140: QColor::darker's factor
    case Colours::Clear: return MixedUntil(designFace, kBlack, [](double l) { return l <= kClearEdge; });
    case Colours::Inverted:
        // Starts from the face as shown, not as designed, since that is what the edge has to stand
        // out from.
        return MixedUntil(ShownGround(colours, designFace), kWhite, [](double l) { return l >= kInvertedEdge; });
    }
    return designFace;
}

QRgb ShownDisabledInk(Colours colours, QRgb design)
{
    // Seen as not in use (WCAG asks no contrast of it), yet still readable.
    switch (colours) {
    case Colours::Plain: return design & 0xFFFFFF;
    // Both greys ignore the design colour and keep about 4:1 even on the least favourable ground
    // of their setting.
    case Colours::Clear: return 0x707070;
    case Colours::Inverted: return 0x909090;
    }
    return design & 0xFFFFFF;
}

QRgb ShownSelection(Colours colours, QRgb design)
{
    switch (colours) {
    case Colours::Plain: return design & 0xFFFFFF;
    case Colours::Clear: return 0x000080;
    case Colours::Inverted: return 0xFFFF00;
    }
    return design & 0xFFFFFF;
}

QRgb ShownSelectedText(Colours colours, QRgb design)
{
    switch (colours) {
    case Colours::Plain: return design & 0xFFFFFF;
    // Paired with the grounds in ShownSelection: white on navy is about 16:1, black on yellow
    // about 19:1. Change the two functions together.
    case Colours::Clear: return kWhite;
    case Colours::Inverted: return kBlack;
    }
    return design & 0xFFFFFF;
}

QRgb FocusRing(Colours colours)
{
    // Navy on the light faces; yellow, the usual mark of the focus on dark ones.
    return colours == Colours::Inverted ? 0xFFFF00 : 0x000080;
}

QPalette ShownPalette(Colours colours, const QPalette& design)
{
    if (colours == Colours::Plain)
        return design;
    QPalette shown = design;
    // Reads from `design` and writes to `shown`, so the order of the calls below does not matter.
    // A role in none of the lists keeps its design colour.
    const auto each = [&](std::initializer_list<QPalette::ColorRole> roles, auto shownOf) {
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            for (const QPalette::ColorRole role : roles)
                shown.setColor(group, role, QColor(shownOf(group, design.color(group, role).rgb())));
        }
    };
    const auto ground = [colours](QPalette::ColorGroup, QRgb c) { return ShownGround(colours, c); };
    const auto ink = [colours](QPalette::ColorGroup group, QRgb c) {
        return group == QPalette::Disabled ? ShownDisabledInk(colours, c) : ShownInk(colours, c);
    };
    // The role's own colour is ignored: edges are reckoned from a white face, which gives grey 123
    // in Clear and grey 124 in Inverted.
    const auto edge = [colours](QPalette::ColorGroup, QRgb) { return ShownEdge(colours, kWhite); };
    each({QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase,
          QPalette::Light, QPalette::Midlight},
         ground);
    each({QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText,
          QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited},
         ink);
    each({QPalette::Mid, QPalette::Dark, QPalette::Shadow}, edge);
    each({QPalette::Highlight}, [colours](QPalette::ColorGroup, QRgb c) { return ShownSelection(colours, c); });
    each({QPalette::HighlightedText}, [colours](QPalette::ColorGroup, QRgb c) { return ShownSelectedText(colours, c); });
    return shown;
}

QImage ShownGroundPicture(Colours colours, const QImage& design)
{
    if (colours == Colours::Plain || design.isNull())
        return design;
    // Not premultiplied, so the colour of a translucent pixel is read as it is, and each pixel is
    // one QRgb, as the row pointer below requires.
    QImage shown = design.convertToFormat(QImage::Format_ARGB32);
    // A picture holds far fewer colours than pixels.
    QHash<QRgb, QRgb> done;
    for (int y = 0; y < shown.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = row[x] & 0xFFFFFF;
            auto it = done.constFind(pixel);
            if (it == done.cend())
                it = done.insert(pixel, ShownGround(colours, pixel));
            // The pixel's own alpha is put back; ShownGround returns a zero top byte, so the two
            // parts do not mix.
            row[x] = (row[x] & 0xFF000000) | *it;
        }
    }
    return shown;
}

} // namespace sansu
