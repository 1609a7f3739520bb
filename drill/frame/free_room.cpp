#include "frame/free_room.h"

#include "frame/fit_label.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace sansu {
namespace {

constexpr char kGrown[] = "sansuGrown";

// A label of which only where its glyphs lie must stay clear: a text on no
// ground of its own (a sign between two terms). Of anything else, or of a
// label still without text, its whole rectangle.
const FitLabel* inkOnly(const QWidget* other)
{
    const auto* label = qobject_cast<const FitLabel*>(other);
    if (!label || label->text().isEmpty() || label->autoFillBackground() || label->frameWidth() > 0)
        return nullptr;
    return label;
}

// What of another control must stay clear.
QRect reach(const QWidget* other)
{
    const FitLabel* label = inkOnly(other);
    return label ? label->inkRect().toAlignedRect().translated(label->pos()) : other->geometry();
}

qint64 lookedAt = 0;

// The room around `designed`, or across only (top and bottom left at 0).
// Across, `last` holds the controls that bounded the room on the left and
// right the last time: they are looked at first, and are set to those that
// bound it now.
QMargins freeRoom(const QWidget* control, const QRect& designed, int gap, bool acrossOnly, AcrossBounds* last)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return {};
    // The parent's edges first, then every other control beside, above or below.
    int left = designed.left() - gap;
    int top = acrossOnly ? 0 : designed.top() - gap;
    int right = parent->width() - 1 - designed.right() - gap;
    int bottom = acrossOnly ? 0 : parent->height() - 1 - designed.bottom() - gap;
    const QWidget* leftBy = nullptr;
    const QWidget* rightBy = nullptr;
    const auto bound = [&](const QWidget* other, const QRect& r) {
        ++lookedAt;
        // A control on one side of `designed` (touching or overlapping it)
        // bounds the room on that side; one reaching past both sides, such
        // as a rule drawn across a box, bounds neither.
        const bool beside = r.top() <= designed.bottom() && r.bottom() >= designed.top();
        if (beside && r.left() < designed.left() && r.right() < designed.right()
            && designed.left() - r.right() - 1 - gap < left) {
            left = designed.left() - r.right() - 1 - gap;
            leftBy = other;
        }
        if (beside && r.right() > designed.right() && r.left() > designed.left()
            && r.left() - designed.right() - 1 - gap < right) {
            right = r.left() - designed.right() - 1 - gap;
            rightBy = other;
        }
        if (acrossOnly)
            return;
        const bool aboveOrBelow = r.left() <= designed.right() && r.right() >= designed.left();
        if (aboveOrBelow && r.top() < designed.top() && r.bottom() < designed.bottom())
            top = std::min(top, designed.top() - r.bottom() - 1 - gap);
        if (aboveOrBelow && r.bottom() > designed.bottom() && r.top() > designed.top())
            bottom = std::min(bottom, r.top() - designed.bottom() - 1 - gap);
    };
    const auto counts = [&](const QWidget* other) {
        return other && other != control && other->parentWidget() == parent && !other->isWindow() && !other->isHidden();
    };
    // A label whose glyphs cannot lie beside `designed` need not be asked
    // where they lie.
    const auto boundByInk = [&](const FitLabel* label) {
        const QRect bounds = label->inkBounds().translated(label->pos());
        if (bounds.top() <= designed.bottom() && bounds.bottom() >= designed.top())
            bound(label, reach(label));
    };
    // Across, once neither side has room left, no other control can give it
    // back.
    const auto noRoomAcross = [&] {
        if (!acrossOnly || left > 0 || right > 0)
            return false;
        if (last)
            *last = {leftBy, rightBy};
        return true;
    };
    // Most often the controls that left a box no room last time still leave
    // it none.
    if (acrossOnly && last) {
        for (const QWidget* other : {last->left.data(), last->right.data()}) {
            if (!counts(other))
                continue;
            if (const FitLabel* label = inkOnly(other))
                boundByInk(label);
            else
                bound(other, reach(other));
        }
        if (noRoomAcross())
            return {};
    }
    // The controls whose rectangle is all they reach are looked at first:
    // most often a box's neighbours leave it no room on either side, and then
    // no label need be asked where its glyphs lie.
    QList<const FitLabel*> labels;
    for (const QObject* child : parent->children()) {
        if (noRoomAcross())
            return {};
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!counts(other))
            continue;
        if (const FitLabel* label = acrossOnly ? inkOnly(other) : nullptr)
            labels << label;
        else
            bound(other, reach(other));
    }
    for (const FitLabel* label : labels) {
        if (noRoomAcross())
            return {};
        boundByInk(label);
    }
    if (acrossOnly && last)
        *last = {leftBy, rightBy};
    return {std::max(left, 0), std::max(top, 0), std::max(right, 0), std::max(bottom, 0)};
}

} // namespace

QMargins FreeRoom(const QWidget* control, const QRect& designed, int gap)
{
    return freeRoom(control, designed, gap, false, nullptr);
}

QMargins FreeRoomAcross(const QWidget* control, const QRect& designed, int gap, AcrossBounds* last)
{
    return freeRoom(control, designed, gap, true, last);
}

qint64 RoomBoundsLookedAt() { return lookedAt; }

QMargins Grown(const QWidget* control) { return control->property(kGrown).value<QMargins>(); }

void Grow(QWidget* control, const QRect& designed, const QMargins& by)
{
    control->setProperty(kGrown, QVariant::fromValue(by));
    control->setGeometry(designed.marginsAdded(by));
}

QMargins Across(int need, const QMargins& free, Qt::Alignment align)
{
    if (need <= 0)
        return {};
    int left = 0;
    int right = 0;
    if (align & Qt::AlignRight) {
        left = std::min(need, free.left());
        right = std::min(need - left, free.right());
    } else if (align & Qt::AlignHCenter) {
        left = std::min((need + 1) / 2, free.left());
        right = std::min(need - left, free.right());
        left = std::min(need - right, free.left());
    } else {
        right = std::min(need, free.right());
        left = std::min(need - right, free.left());
    }
    return {left, 0, right, 0};
}

} // namespace sansu
