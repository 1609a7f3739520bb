#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace sansu {

// How far a control may reach past `designed` (its rectangle as designed, in
// its parent's coordinates) on each side without coming nearer than `gap`
// to another control of its parent, or to the parent's edges: the room the
// design leaves around it. Across (left, right) only controls beside it
// count, up and down only those above or below it; a control that already
// overlaps `designed` is part of its design and does not count.
QMargins FreeRoom(const QWidget* control, const QRect& designed, int gap);
// The controls that bounded a control's room across on the left and on the
// right, kept with it between lookups.
struct AcrossBounds {
    QPointer<const QWidget> left;
    QPointer<const QWidget> right;
};
// The same room to the left and right only (top and bottom 0), for a
// control that grows across: cheaper, since it stops looking once neither
// side has any. Given `last`, the controls that bounded the room the last
// time are looked at first (the same neighbours mostly still leave none),
// and `last` is set to those that bound it now.
QMargins FreeRoomAcross(const QWidget* control, const QRect& designed, int gap, AcrossBounds* last = nullptr);
// How many controls' rectangles or glyphs the lookups have taken into account.
qint64 RoomBoundsLookedAt();

// The extra room a control has been given past its designed rectangle, kept
// with it so that its design is known however often it grows or shrinks back.
QMargins Grown(const QWidget* control);
// Gives `control` the rectangle `designed` grows to by `by`.
void Grow(QWidget* control, const QRect& designed, const QMargins& by);

// `need` more pixels across, taken from `free` on the sides `align` allows:
// a right-aligned text grows to the left, a left-aligned one to the right, a
// centred one both ways. Not more than the free room on either side.
QMargins Across(int need, const QMargins& free, Qt::Alignment align);

} // namespace sansu
