/*
 * Measures contrast from what a window really paints instead of from the colours it was told to
 * use. ReadTexts walks the controls and picks for each a way to hide its text; ReadText grabs the
 * window before and after hiding, and PairOf compares the two pictures pixel by pixel. A group's
 * title goes through PairOnGround instead, which makes up the picture without text.
 * ReadFocusChange compares two grabs in the same way, without and with the focus. Controls are
 * changed for a moment while they are read, so hiding must alter nothing but the text and showing
 * must undo it.
 */
#include "support/shown_pixels.h"

#include "frame/rounded_controls.h"
#include "frame/shown_colours.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>
#include <cmath>
#include <map>

namespace sansu::test {
namespace {

QString Where(const QWidget* window, const QWidget* control, const QString& part = {})
{
    QString where = window->objectName() + QLatin1Char(' ') + control->objectName();
    if (!part.isEmpty())
        where += QLatin1Char(' ') + part;
    return where;
}

// Whether `shown` is `ground` covered in part by `ink` (each channel the
// same share of the way), as a smoothed edge of a glyph is.
bool Blend(QRgb shown, QRgb ground, QRgb ink)
{
    // Both differences start from the ground: d leads to the full ink, s to the pixel shown. A
    // blend lies on the line along d.
    const int d[3] = {qRed(ink) - qRed(ground), qGreen(ink) - qGreen(ground), qBlue(ink) - qBlue(ground)};
    const int s[3] = {qRed(shown) - qRed(ground), qGreen(shown) - qGreen(ground), qBlue(shown) - qBlue(ground)};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // Ink and ground are the same colour, so there is no line to measure along.
    if (dd == 0)
        return false;
    // The share of the way from ground to ink. Black on white shown as grey 128 gives 127 / 255,
    // about 0.5, with nothing left over; pure red gives 2 / 3 but is 170 off in the red channel,
    // so it is no blend.
    const double t = (s[0] * d[0] + s[1] * d[1] + s[2] * d[2]) / dd;
    if (t < -0.02 || t > 1.02)
        return false;
    // Up to 6 steps off the line in a channel are put down to rounding.
    for (int c = 0; c < 3; ++c)
        if (std::abs(s[c] - t * d[c]) > 6)
            return false;
    return true;
}

QRect InWindow(const QWidget* window, const QWidget* control, const QRect& r)
{
    // mapTo needs `window` to be a parent of the control, near or far. What reaches past the
    // window is cut off, and a control wholly outside gives an empty rectangle.
    return QRect(control->mapTo(window, r.topLeft()), r.size()) & window->rect();
}

// Hides a control's text by drawing it in no colour: nothing moves.
void Unseen(QWidget* w, QPalette* kept)
{
    *kept = w->palette();
    QPalette p = *kept;
    // All colour groups, so the text vanishes whether or not the window is the active one.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(static_cast<QPalette::ColorGroup>(g), role, Qt::transparent);
    w->setPalette(p);
}

// Likewise for a control with a style sheet, whose colours the sheet gives.
void UnseenStyled(QWidget* w, const char* type, QString* kept)
{
    *kept = w->styleSheet();
    // Added at the end, because of two rules equally specific the later one wins. A rule in the
    // sheet with a more specific selector would still show the text.
    w->setStyleSheet(*kept + QStringLiteral(" %1 { color: transparent; }").arg(QLatin1String(type)));
}

void ReadTable(QWidget* window, QTableWidget* table, std::vector<TextPair>& pairs)
{
    const QRect shown = table->viewport()->rect();
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem* item = table->item(r, c);
            const QRect cell = table->visualItemRect(item) & shown;
            if (!item || cell.isEmpty() || item->text().isEmpty())
                continue;
            const QString text = item->text();
            // Cells have no palette of their own to blank, so the text itself is taken out and put
            // back; a listener to the table's itemChanged hears both. No drawn colour is given, so
            // the ink is the pixel that stands out most.
            if (auto pair = ReadText(window, table->viewport(), cell, [&] { item->setText({}); },
                                     [&] { item->setText(text); })) {
                // Replaces the name ReadText gave, which is the viewport's and not the table's.
                pair->where = Where(window, table, QStringLiteral("(%1,%2)").arg(r).arg(c));
                pairs.push_back(*pair);
            }
        }
    }
    QHeaderView* header = table->horizontalHeader();
    // isVisible also asks that the window itself be shown, unlike the isVisibleTo of ReadTexts, so
    // the headings of a window not yet shown are passed over.
    for (int c = 0; header->isVisible() && c < table->columnCount(); ++c) {
        QTableWidgetItem* item = table->horizontalHeaderItem(c);
        if (!item)
            continue;
        // In the header's own coordinates, scrolling included, which is why the header and not the
        // viewport is handed to ReadText.
        const QRect section(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
        const QString text = item->text();
        if (auto pair = ReadText(window, header, section & header->rect(), [&] { item->setText({}); },
                                 [&] { item->setText(text); })) {
            pair->where = Where(window, table, QStringLiteral("heading %1").arg(c));
            pairs.push_back(*pair);
        }
    }
}

} // namespace

QImage Shown(QWidget* window, const QRect& area)
{
    // PairOf reads the lines as QRgb values, which needs 32 bits a pixel. On a screen with a pixel
    // ratio of 2 the picture is twice as wide and high as `area`.
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

std::optional<TextPair> PairOf(const QImage& with, const QImage& without, std::optional<QRgb> drawn)
{
    if (with.size() != without.size() || with.isNull())
        return std::nullopt;
    TextPair pair;
    double most = 1.0;
    // Stays true only while every changed pixel is a blend, and is false from the start without a
    // drawn colour, so *drawn is not read then.
    bool blends = drawn.has_value();
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if (a[x] == b[x])
                continue;
            if (const double c = ContrastRatio(a[x], b[x]); c > most) {
                most = c;
                pair.ink = a[x] & 0xFFFFFF;
            }
            blends = blends && Blend(a[x], b[x], *drawn);
        }
    }
    // A change too faint to be a text's (nothing of the text shows).
    if (most < 1.5)
        return std::nullopt;
    // A thin black stroke on white may reach only grey 128, about 3.9:1 by its pixels; as a blend
    // it is judged as the black it is drawn in.
    if (blends)
        pair.ink = *drawn & 0xFFFFFF;
    // 21:1 is the highest ratio there is, so the search goes down from it. The ink has to be
    // settled first, hence a second pass: black ink over white and grey 128 ends with the grey, at
    // about 5.3:1.
    pair.ratio = 21;
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if (a[x] == b[x])
                continue;
            if (const double c = ContrastRatio(pair.ink, b[x]); c < pair.ratio) {
                pair.ratio = c;
                pair.ground = b[x] & 0xFFFFFF;
            }
        }
    }
    return pair;
}

std::optional<TextPair> PairOnGround(const QImage& shown, std::optional<QRgb> drawn)
{
    std::map<QRgb, int> count;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ++count[shown.pixel(x, y)];
    if (count.empty())
        return std::nullopt;
    // Needs the ground to be one exact colour that covers more pixels than any other in the area;
    // everything else there, a border too, counts as text.
    const QRgb ground =
        std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    QImage bare = shown;
    bare.fill(ground);
    return PairOf(shown, bare, drawn);
}

std::optional<TextPair> ReadText(QWidget* window, QWidget* control, const QRect& where,
                                 const std::function<void()>& hide, const std::function<void()>& show,
                                 std::optional<QRgb> drawn)
{
    const QRect area = InWindow(window, control, where);
    if (area.isEmpty())
        return std::nullopt;
    // The order matters: grab, hide, grab, show. The area is worked out once beforehand, so both
    // pictures have the same size, and the control is restored whether or not a text is found.
    const QImage with = Shown(window, area);
    hide();
    const QImage without = Shown(window, area);
    show();
    std::optional<TextPair> pair = PairOf(with, without, drawn);
    if (pair)
        pair->where = Where(window, control);
    return pair;
}

std::vector<TextPair> ReadTexts(QWidget* window)
{
    std::vector<TextPair> pairs;
    // The text is handed in by the caller, who read it before hiding could empty it.
    const auto add = [&](QWidget*, const QString& text, std::optional<TextPair> pair) {
        if (!pair)
            return;
        pair->text = text;
        pairs.push_back(*pair);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so a window need not
        // be on the screen.
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        const QRect own = w->rect();
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            ReadTable(window, table, pairs);
        } else if (auto* group = dynamic_cast<RoundedGroup*>(w)) {
            // Its title stands on a room of the face colour it paints itself.
            if (group->title().isEmpty())
                continue;
            const QRect room = InWindow(window, w, group->titleRect() & own);
            if (auto pair = PairOnGround(Shown(window, room), group->shownColours().ink.rgb())) {
                pair->where = Where(window, w);
                add(w, group->title(), pair);
            }
        } else if (auto* rounded = dynamic_cast<RoundedButton*>(w)) {
            // Kept as a copy, since hiding empties the button's text. The ink comes from
            // shownColours and not from the palette, so this branch stands before the general one
            // for buttons.
            const QString text = rounded->text();
            if (!text.isEmpty())
                add(w, text, ReadText(window, w, own, [&] { rounded->setText({}); }, [&] { rounded->setText(text); },
                                      rounded->shownColours().ink.rgb()));
        } else if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) {
            const auto* label = qobject_cast<QLabel*>(w);
            const auto* box = qobject_cast<QLineEdit*>(w);
            const auto* button = qobject_cast<QAbstractButton*>(w);
            const QString text = label ? label->text() : box ? box->text() : button->text();
            if (text.isEmpty() || (label && !label->pixmap().isNull()))
                continue;
            // A colour from a style sheet overrides the palette, so blanking the palette would
            // hide nothing. A button that comes here must be a QPushButton for the added rule to
            // match it.
            if (!w->styleSheet().isEmpty() && !box) {
                // Filled by the hiding and read by the showing; ReadText calls both or neither, so
                // an unfilled value is never set.
                QString sheet;
                const char* type = label ? "QLabel" : "QPushButton";
                add(w, text, ReadText(window, w, own, [&] { UnseenStyled(w, type, &sheet); },
                                      [&] { w->setStyleSheet(sheet); }));
            } else {
                QPalette kept;
                const QPalette::ColorRole role = box ? QPalette::Text : button ? QPalette::ButtonText : w->foregroundRole();
                // Read before the palette is blanked. A colour the control does not really paint
                // with would fail Blend, and the ink would fall back to the strongest pixel;
                // option buttons are therefore given WindowText below.
                const QRgb drawn = w->palette().color(role).rgb();
                add(w, text, ReadText(window, w, own, [&] { Unseen(w, &kept); }, [&] { w->setPalette(kept); },
                                      qobject_cast<const QRadioButton*>(w) ? w->palette().color(QPalette::WindowText).rgb()
                                                                           : drawn));
            }
        }
    }
    return pairs;
}

FocusChange ReadFocusChange(QWidget* window, QWidget* control, const QRect& around)
{
    // The control may have the focus already, and the first picture must be without it.
    control->clearFocus();
    const QImage before = Shown(window, around);
    // Given as if by the Tab key, for controls that mark only keyboard focus. The focus stays on
    // the control afterwards.
    control->setFocus(Qt::TabFocusReason);
    const QImage after = Shown(window, around);
    FocusChange change;
    // hasFocus also fails when the window is not the active one, so a test has to activate it
    // first.
    if (!control->hasFocus() || before.size() != after.size() || before.isNull()) {
        change.why = QStringLiteral("the control does not take the focus");
        return change;
    }
    // The grab is in device pixels: at a ratio of 2 the ring must be 4 deep, and 10 are left out
    // at each corner.
    const int dpr = qRound(before.devicePixelRatio());
    const int depth = 2 * dpr;
    const int corner = 5 * dpr; // a rounded corner's pixels stand apart
    const int w = before.width();
    const int h = before.height();
    // Each side as rows of pixels inwards: side s, position along it p, depth d.
    const auto pixel = [&](int side, int p, int d) {
        switch (side) {
        case 0: return QPoint(p, d);
        case 1: return QPoint(p, h - 1 - d);
        case 2: return QPoint(d, p);
        default: return QPoint(w - 1 - d, p);
        }
    };
    const char* const sides[] = {"top", "bottom", "left", "right"};
    change.ring = true;
    // Covers just the sides where a ring is found and stays at 21 when there is none, so `ring` is
    // to be read first.
    change.least = 21;
    for (int side = 0; side < 4; ++side) {
        const int length = side < 2 ? w : h;
        bool found = false;
        double bestLeast = 0;
        // One more than a side could ever fall short by, so the first failed inset always replaces
        // it.
        int fewestShort = length * depth + 1;
        QString firstShort;
        // The ring may stand at the edge or up to six pixels inside it
        // (where a control above hides the edge).
        for (int inset = 0; inset <= 6 * dpr && !found; ++inset) {
            // Each inset tests `depth` whole rows. With a ring drawn two pixels in, at a ratio of
            // 1, insets 0 and 1 still take in an unchanged row, and inset 2 passes with rows 2 and
            // 3.
            double least = 21;
            int shortOf = 0;
            QString first;
            for (int p = corner; p < length - corner; ++p) {
                for (int d = inset; d < inset + depth; ++d) {
                    const QPoint at = pixel(side, p, d);
                    const double c = ContrastRatio(before.pixel(at), after.pixel(at));
                    least = std::min(least, c);
                    // Counts every pixel that falls short but describes the first alone.
                    if (c < 3.0 && shortOf++ == 0)
                        first = QStringLiteral("%1,%2 changes %3:1").arg(at.x()).arg(at.y()).arg(c, 0, 'f', 2);
                }
            }
            if (shortOf == 0) {
                found = true;
                bestLeast = least;
            } else if (shortOf < fewestShort) {
                // Keeps the inset that came closest, so the message points at where the ring most
                // nearly is.
                fewestShort = shortOf;
                firstShort = QStringLiteral("%1 pixels change less than 3:1 at %2 in (first at %3)")
                                 .arg(shortOf)
                                 .arg(inset)
                                 .arg(first);
            }
        }
        if (found) {
            change.least = std::min(change.least, bestLeast);
        } else {
            // One side without a ring settles the answer, but the others are still read so that
            // `why` names each side that fails.
            change.ring = false;
            change.why += QLatin1String(sides[side]) + QStringLiteral(": ") + firstShort + QStringLiteral("; ");
        }
    }
    return change;
}

} // namespace sansu::test
