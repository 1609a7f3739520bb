#include "frame/rounded_controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace sansu {
namespace {

constexpr qreal kButtonRadius = 4;
constexpr qreal kOutlineRadius = 8;

// The edge is darker than the face by this much (QColor::darker's factor).
constexpr int kEdgeDarker = 140;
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
    : face(faceColour), edge(face.darker(kEdgeDarker)), ink(inkColour)
{
}

RoundedButton::RoundedButton(const QString& text, QRgb face, QRgb ink, QWidget* parent)
    : QPushButton(text, parent), colours_(face, ink), hover_(colours_.face.lighter(kHoverLighter))
{
    // Repainted when the pointer comes and goes.
    setAttribute(Qt::WA_Hover);
}

void RoundedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill = isDown() ? colours_.edge : (underMouse() ? hover_ : colours_.face);
    if (hasFocus())
        paintRounded(painter, rect(), kButtonRadius, fill, QColor(kFocusRing), kFocusRingWidth);
    else
        paintRounded(painter, rect(), kButtonRadius, fill, colours_.edge, 1);
    painter.setPen(colours_.ink);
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
    : QGroupBox(title, parent), colours_(face, ink)
{
}

void RoundedGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), kButtonRadius, colours_.face, colours_.edge, 1);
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
    painter.fillRect(room, colours_.face);
    painter.setPen(colours_.ink);
    painter.setFont(font());
    painter.drawText(room.adjusted(kPadding, 0, -kPadding, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
}

RoundedOutline::RoundedOutline(QRgb ink, QWidget* parent) : QFrame(parent), ink_(ink) {}

void RoundedOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), kOutlineRadius, QColor(), ink_, 1);
}

} // namespace sansu
