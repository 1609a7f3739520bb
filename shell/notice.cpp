#include "shell/notice_look.h"

#include "frame/fonts.h"

#include <QLabel>

namespace sansu {

void DressAsNotice(QLabel* notice)
{
    notice->setFont(DesignFont(Face::Gothic, 9, true));
    notice->setStyleSheet(QStringLiteral("QLabel { background-color: #ffffe0; color: #000000;"
                                         " border: 1px solid #808080; padding: 2px 6px; }"));
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPoint NoticePlaceBelow(const QWidget* button, QSize size)
{
    const QWidget* window = button->window();
    const QRect b(button->mapTo(window, QPoint()), button->size());
    const int x = qBound(0, b.left(), qMax(0, window->width() - size.width()));
    int y = b.bottom() + 3;
    if (y + size.height() > window->height())
        y = qMax(0, b.top() - 3 - size.height());
    return {x, y};
}

} // namespace sansu
