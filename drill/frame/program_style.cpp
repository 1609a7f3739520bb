#include "frame/program_style.h"

#include "frame/look.h"
#include "frame/rounded_controls.h"

#include <QPainter>
#include <QStyleOption>

namespace sansu {
namespace {

// A ring `width` pixels deep just inside `r`.
void PaintRing(QPainter& painter, const QRect& r, const QColor& colour, int width)
{
    for (int d = 0; d < width; ++d) {
        const QRect band = r.adjusted(d, d, -d, -d);
        painter.fillRect(band.left(), band.top(), band.width(), 1, colour);
        painter.fillRect(band.left(), band.bottom(), band.width(), 1, colour);
        painter.fillRect(band.left(), band.top(), 1, band.height(), colour);
        painter.fillRect(band.right(), band.top(), 1, band.height(), colour);
    }
}

QColor Edge(Colours colours) { return QColor(ShownEdge(colours, 0xFFFFFF)); }

} // namespace

ProgramStyle::ProgramStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const Colours colours = ShownColours();
    if (colours == Colours::Plain) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    switch (element) {
    case PE_PanelLineEdit: {
        // The box's ground, and a plain edge of one pixel where it has one.
        painter->fillRect(option->rect, option->palette.base());
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame && frame->lineWidth > 0)
            PaintRing(*painter, option->rect, Edge(colours), 1);
        return;
    }
    case PE_PanelButtonCommand: {
        // A push button of the toolkit's (the sign-in's): its face and a plain edge.
        painter->fillRect(option->rect, option->palette.button());
        PaintRing(*painter, option->rect, Edge(colours), 1);
        return;
    }
    case PE_IndicatorRadioButton: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(option->rect).adjusted(1, 1, -1, -1);
        painter->setPen(QPen(Edge(colours), 1.5));
        painter->setBrush(option->palette.base());
        painter->drawEllipse(r);
        if (option->state & State_On) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(option->palette.text());
            const qreal inset = r.width() / 4;
            painter->drawEllipse(r.adjusted(inset, inset, -inset, -inset));
        }
        painter->restore();
        return;
    }
    case PE_IndicatorCheckBox: {
        painter->save();
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        painter->fillRect(r, option->palette.base());
        PaintRing(*painter, r, Edge(colours), 1);
        if (option->state & State_On) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(option->palette.text(), 2));
            const QRectF in = QRectF(r).adjusted(3, 3, -3, -3);
            painter->drawPolyline(QPolygonF{QPointF(in.left(), in.center().y()),
                                            QPointF(in.left() + in.width() / 3, in.bottom()), in.topRight()});
        }
        painter->restore();
        return;
    }
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    const QColor ring(FocusRing(ShownColours()));
    // An option button in a group of the program's has its ring round it,
    // drawn by the group in the room around it (RoundedGroup): inside, the
    // ring would cover its text, which fills its height.
    if ((element == CE_RadioButton && !(widget && dynamic_cast<const RoundedGroup*>(widget->parentWidget())))
        || element == CE_CheckBox)
        PaintRing(*painter, option->rect, ring, kFocusRingWidth);
    // A push button's own edge is dark already: a pixel more, so that two
    // change with the focus.
    if (element == CE_PushButton)
        PaintRing(*painter, option->rect, ring, kFocusRingWidth + 1);
}

} // namespace sansu
