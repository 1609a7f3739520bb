// The floor for start-up: the least a Qt Widgets program does to put a window
// on screen. It reports, like sansu_first_paint, when its window was exposed
// and when it had painted, and its resident memory then (kB), and ends.
//   bare_qt_window        an empty window
//   bare_qt_window text   the same window with one line of Japanese text, in
//                         an installed Japanese face: the least a program
//                         pays to draw any text at all (reading the font
//                         configuration and the list of installed fonts,
//                         loading a face and its glyphs)
#include "paint_probe.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    sansu::bench::PaintProbe probe;
    QWidget window;
    window.resize(492, 283); // the size of the program's splash screen
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        auto* line = new QLabel(QStringLiteral("画面をクリックすると、 つぎにすすみます"), &window);
        line->setFont(QFont(QStringLiteral("IPAPGothic"), 9));
        line->move(10, 10);
    }
    window.show();
    if (!probe.waitForPaint())
        return 1;
    sansu::bench::Report("exposed_ns", probe.exposedNs());
    sansu::bench::Report("painted_ns", probe.paintedNs());
    sansu::bench::Report("rss_kb", sansu::bench::StatusKb("VmRSS"));
    return 0;
}
