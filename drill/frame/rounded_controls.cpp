#include "frame/rounded_controls.h"

#include "frame/look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace sansu {
namespace {

constexpr qreal kButtonRadius = 4;
constexpr qreal kOutlineRadius = 8;

constexpr int kHoverLighter = 106;

// Fills the widget's rect with rounded corners and draws an edge of the given
// width along its inside; the corners outside stay as the parent drew them.
void paintRounded(QPainter& painter, const QRect& rect, qreal radius, const QColor& fill, const QColor& edge,
                  qreal edgeWidth)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(rect);
    if (fill.isValid()) {
        QPainterPath face;
        face.addRoundedRect(outer, radius, radius);
        painter.fillPath(face, fill);
    }
    const qreal half = edgeWidth / 2;
    painter.setPen(QPen(edge, edgeWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer.adjusted(half, half, -half, -half), radius - half, radius - half);
}

} // namespace

RoundedColours::RoundedColours(QRgb faceColour, QRgb inkColour)
    : face(ShownGround(ShownColours(), faceColour))
    , edge(ShownEdge(ShownColours(), faceColour))
    , ink(ShownInk(ShownColours(), inkColour))
{
}

RoundedButton::RoundedButton(const QString& text, QRgb face, QRgb ink, QWidget* parent)
    : QPushButton(text, parent), colours_{face, ink}
{
    // Repainted when the pointer comes and goes.
    setAttribute(Qt::WA_Hover);
}

void RoundedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const RoundedColours shown = colours_.shown();
    // Pressed, the face takes the edge's colour as designed; where the text
    // must stand out against the face, the edge grows deeper instead.
    const bool plain = ShownColours() == Colours::Plain;
    const bool sunken = isDown() && !plain;
    const QColor fill = isDown() && plain ? shown.edge : (underMouse() ? shown.face.lighter(kHoverLighter) : shown.face);
    if (hasFocus())
        paintRounded(painter, rect(), kButtonRadius, fill, QColor(FocusRing(ShownColours())), kFocusRingWidth);
    else
        paintRounded(painter, rect(), kButtonRadius, fill, shown.edge, sunken ? kFocusRingWidth : 1);
    painter.setPen(shown.ink);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void RoundedButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

RoundedGroup::RoundedGroup(const QString& title, QRgb face, QRgb ink, QWidget* parent)
    : QGroupBox(title, parent), colours_{face, ink}
{
}

void RoundedGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const RoundedColours shown = colours_.shown();
    paintRounded(painter, rect(), kButtonRadius, shown.face, shown.edge, 1);
    if (title().isEmpty())
        return;
    // The title stands on the top edge, a little in from the left corner,
    // with a little of the face colour on either side of it.
    constexpr int kLeft = 7;
    constexpr int kTop = -1;
    constexpr int kPadding = 2;
    const QFontMetrics metrics(font());
    const QRect room(kLeft, kTop, metrics.horizontalAdvance(title()) + 2 * kPadding, metrics.height());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(room, shown.face);
    painter.setPen(shown.ink);
    painter.setFont(font());
    painter.drawText(room.adjusted(kPadding, 0, -kPadding, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
}

RoundedOutline::RoundedOutline(QRgb ink, QWidget* parent) : QFrame(parent), ink_(ink) {}

void RoundedOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), kOutlineRadius, QColor(), QColor(ShownInk(ShownColours(), ink_)), 1);
}

} // namespace sansu
