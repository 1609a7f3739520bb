#pragma once

#include <QPicture>
#include <QSize>
#include <QString>

class QPrinter;
class QWidget;

namespace sansu {

// A page as it stands on screen, recorded as drawing commands: its texts stay
// texts, its shapes stay shapes and its pictures keep their own pixels, so the
// page can be drawn again at any resolution, and on any thread.
struct PageRecording {
    QPicture picture;
    QSize size;    // the page's client area, in its own pixels
    int dpi = 96;  // the logical resolution of those pixels, which its fonts were sized for
    QString title; // the window's caption, the print job's name
};

// Records the page's client area as shown: its background, its pictures and
// every control above them. On the UI thread only.
PageRecording RecordPage(QWidget* page);

// Draws a recorded page onto the printer's page, scaled to fit the printable
// area and centred at its top. On any thread. Sets the printer's resolution
// to the page's, so that the recorded texts keep their size against the rest
// of the page; texts and shapes stay sharp at any resolution all the same.
// Returns false when nothing could be printed.
bool PrintRecording(const PageRecording& page, QPrinter& printer);

} // namespace sansu
