#pragma once

class QPrinter;
class QWidget;

namespace sansu {

// Renders an image of a window's client area onto the printer's page,
// scaled to fit and centred at the top. Returns false when nothing could be printed.
bool PrintPage(QWidget* page, QPrinter& printer);

// Sends the image to the default printer, with no dialog. Without a
// configured printer nothing happens.
bool PrintToDefaultPrinter(QWidget* page);

} // namespace sansu
