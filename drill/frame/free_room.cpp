#include "frame/free_room.h"

#include "frame/fit_label.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace sansu {
namespace {

constexpr char kGrown[] = "sansuGrown";

// What of another control must stay clear: a text on no ground of its own
// (a sign between two terms) only where its glyphs lie; anything else, or a
// label still without text, its whole rectangle.
QRect reach(const QWidget* other)
{
    const auto* label = qobject_cast<const FitLabel*>(other);
    if (!label || label->text().isEmpty() || label->autoFillBackground() || label->frameWidth() > 0)
        return other->geometry();
    return label->inkRect().toAlignedRect().translated(label->pos());
}

// The room around `designed`, or across only (top and bottom left at 0).
QMargins freeRoom(const QWidget* control, const QRect& designed, int gap, bool acrossOnly)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return {};
    // The parent's edges first, then every other control beside, above or below.
    int left = designed.left() - gap;
    int top = acrossOnly ? 0 : designed.top() - gap;
    int right = parent->width() - 1 - designed.right() - gap;
    int bottom = acrossOnly ? 0 : parent->height() - 1 - designed.bottom() - gap;
    for (const QObject* child : parent->children()) {
        // Across, once neither side has room left, no other control can give it back.
        if (acrossOnly && left <= 0 && right <= 0)
            break;
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == control || other->isWindow() || other->isHidden())
            continue;
        // A control on one side of `designed` (touching or overlapping it)
        // bounds the room on that side; one reaching past both sides, such
        // as a rule drawn across a box, bounds neither.
        const QRect r = reach(other);
        const bool beside = r.top() <= designed.bottom() && r.bottom() >= designed.top();
        if (beside && r.left() < designed.left() && r.right() < designed.right())
            left = std::min(left, designed.left() - r.right() - 1 - gap);
        if (beside && r.right() > designed.right() && r.left() > designed.left())
            right = std::min(right, r.left() - designed.right() - 1 - gap);
        if (acrossOnly)
            continue;
        const bool aboveOrBelow = r.left() <= designed.right() && r.right() >= designed.left();
        if (aboveOrBelow && r.top() < designed.top() && r.bottom() < designed.bottom())
            top = std::min(top, designed.top() - r.bottom() - 1 - gap);
        if (aboveOrBelow && r.bottom() > designed.bottom() && r.top() > designed.top())
            bottom = std::min(bottom, r.top() - designed.bottom() - 1 - gap);
    }
    return {std::max(left, 0), std::max(top, 0), std::max(right, 0), std::max(bottom, 0)};
}

} // namespace

QMargins FreeRoom(const QWidget* control, const QRect& designed, int gap)
{
    return freeRoom(control, designed, gap, false);
}

QMargins FreeRoomAcross(const QWidget* control, const QRect& designed, int gap)
{
    return freeRoom(control, designed, gap, true);
}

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
