/*
 * Switches a line on and off through its background fill flag, which is the only record of whether
 * it is drawn, while other widgets go by their visibility.
 */
#include "frame/line_control.h"

#include "frame/look.h"

namespace sansu {

LineControl::LineControl(QRgb ink, QWidget* parent)
    : QFrame(parent)
{
    // The line is its background, filled in its colour while it is drawn.
    SetDesignLine(this, ink);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setDrawn(bool drawn)
{
    if (drawn == isDrawn())
        return;
    setAutoFillBackground(drawn);
    update();
}

void ShowLine(QWidget* line, bool shown)
{
    if (auto* drawn = dynamic_cast<LineControl*>(line))
        drawn->setDrawn(shown);
    else if (line)
        line->setVisible(shown);
}

bool LineShown(const QWidget* line)
{
    const auto* drawn = dynamic_cast<const LineControl*>(line);
    // Visibility is asked only up to the window, so a line in a window not yet shown can count.
    return line && line->isVisibleTo(line->window()) && (!drawn || drawn->isDrawn());
}

} // namespace sansu
