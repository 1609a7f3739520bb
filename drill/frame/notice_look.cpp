#include "frame/notice_look.h"

#include "frame/fonts.h"
#include "frame/look.h"

#include <QColor>
#include <QWidget>

namespace sansu {

QFont NoticeFont() { return DesignFont(Face::Gothic, 9, true); }

QString NoticeStyle(const QString& selector)
{
    const Colours c = ShownColours();
    const auto name = [](QRgb rgb) { return QColor(rgb).name(); };
    return selector
        + QStringLiteral(" { background-color: %1; color: %2; border: 1px solid %3; padding: 2px 6px; }")
              .arg(name(ShownGround(c, 0xFFFFE0)), name(ShownInk(c, 0x000000)), name(ShownInk(c, 0x808080)));
}

QPoint NoticePlaceBelow(const QWidget* control, QSize size, const QWidget* within)
{
    const QRect c(control->mapTo(within, QPoint()), control->size());
    // Pushed left where the control stands near the window's right side,
    // and then kept off the very edge, as the window's own controls are.
    constexpr int kEdge = 4;
    const int x = qBound(0, c.left(), qMax(0, within->width() - size.width() - kEdge));
    int y = c.bottom() + 3;
    if (y + size.height() > within->height())
        y = qMax(0, c.top() - 3 - size.height());
    return {x, y};
}

} // namespace sansu
