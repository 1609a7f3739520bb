#pragma once

#include <QImage>
#include <QPicture>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace sansu {

// One step of drawing a recorded page, in the order the page paints: drawing
// commands (texts, shapes, backgrounds), or a picture drawn as its pixels.
// A picture is kept apart from the commands so that it is neither packed
// into nor unpacked from them on its way to the printer.
struct PageLayer {
    QPicture commands; // the commands of this step, when it holds no picture
    QImage picture;    // the picture's pixels, when it is one
    QRect at;          // where the picture is drawn, in page pixels
    QRect clip;        // the part of the page it may cover (what its containers show)
};

// A page as it stands on screen, recorded as drawing commands: its texts stay
// texts, its shapes stay shapes and its pictures keep their own pixels, so the
// page can be drawn again at any resolution, and on any thread.
struct PageRecording {
    std::vector<PageLayer> layers;
    QSize size;    // the page's client area, in its own pixels
    int dpi = 96;  // the logical resolution of those pixels, which its fonts were sized for
    QString title; // the window's caption, the print job's name
};

// Records the page's client area as shown: its background, its pictures and
// every control above them, but for those kept off the printed page. On the
// UI thread only.
PageRecording RecordPage(QWidget* page);

// Keeps `control` (a notice shown on a window, which is about the window and
// not part of it) off every page recorded of its window, shown or not.
void KeepOffPrintedPage(QWidget* control);

// Draws a recorded page at its own size, in page pixels, with the painter's
// transformation and clip. On any thread.
void DrawRecording(const PageRecording& page, QPainter& painter);

} // namespace sansu
