#include "frame/rounded_controls.h"

#include "frame/look.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QPainter>
#include <QPainterPath>

namespace sansu {
namespace {

constexpr qreal kButtonRadius = 4;
constexpr qreal kOutlineRadius = 8;

constexpr int kHoverLighter = 106;
constexpr int kTitlePadding = 2; // face colour on either side of a group's title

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
    const QRect room = titleRect();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(room, shown.face);
    painter.setPen(shown.ink);
    painter.setFont(font());
    painter.drawText(room.adjusted(kTitlePadding, 0, -kTitlePadding, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
    paintFocusRing(painter);
}

void RoundedGroup::paintFocusRing(QPainter& painter) const
{
    const auto* option = qobject_cast<const QRadioButton*>(focusWidget());
    if (!option || !option->hasFocus() || option->parentWidget() != this)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor ring(FocusRing(ShownColours()));
    const QRect r = option->geometry().adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth, kFocusRingWidth);
    for (int d = 0; d < kFocusRingWidth; ++d) {
        const QRect band = r.adjusted(d, d, -d, -d);
        painter.fillRect(band.left(), band.top(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.bottom(), band.width(), 1, ring);
        painter.fillRect(band.left(), band.top(), 1, band.height(), ring);
        painter.fillRect(band.right(), band.top(), 1, band.height(), ring);
    }
}

void RoundedGroup::childEvent(QChildEvent* event)
{
    QGroupBox::childEvent(event);
    // The group repaints its ring as the focus comes to an option and goes.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool RoundedGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QGroupBox::eventFilter(watched, event);
}

QRect RoundedGroup::titleRect() const
{
    // The title stands on the top edge, a little in from the left corner,
    // with a little of the face colour on either side of it.
    constexpr int kLeft = 7;
    constexpr int kTop = -1;
    const QFontMetrics metrics(font());
    return {kLeft, kTop, metrics.horizontalAdvance(title()) + 2 * kTitlePadding, metrics.height()};
}

RoundedOutline::RoundedOutline(QRgb ink, QWidget* parent) : QFrame(parent), ink_(ink) {}

void RoundedOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), kOutlineRadius, QColor(), QColor(ShownInk(ShownColours(), ink_)), 1);
}

} // namespace sansu
