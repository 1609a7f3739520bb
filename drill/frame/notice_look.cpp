#include "frame/notice_look.h"

#include "frame/fonts.h"

#include <QWidget>

namespace sansu {

QFont NoticeFont() { return DesignFont(Face::Gothic, 9, true); }

QString NoticeStyle(const QString& selector)
{
    return selector
        + QStringLiteral(" { background-color: #ffffe0; color: #000000; border: 1px solid #808080; padding: 2px 6px; }");
}

QPoint NoticePlaceBelow(const QWidget* control, QSize size, const QWidget* within)
{
    const QRect c(control->mapTo(within, QPoint()), control->size());
    const int x = qBound(0, c.left(), qMax(0, within->width() - size.width()));
    int y = c.bottom() + 3;
    if (y + size.height() > within->height())
        y = qMax(0, c.top() - 3 - size.height());
    return {x, y};
}

} // namespace sansu
