// The floor for start-up: the least a Qt Widgets program does to put a window
// on screen. It reports, like sansu_first_paint, when its window was exposed
// and when it had painted, and ends.
#include "paint_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    sansu::bench::PaintProbe probe;
    QWidget window;
    window.resize(492, 283); // the size of the program's splash screen
    window.show();
    if (!probe.waitForPaint())
        return 1;
    sansu::bench::Report("exposed_ns", probe.exposedNs());
    sansu::bench::Report("painted_ns", probe.paintedNs());
    return 0;
}
