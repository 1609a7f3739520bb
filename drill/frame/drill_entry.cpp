/*
 * Maps each menu page to the form name its window is known by.
 */
#include "frame/drill_entry.h"

namespace sansu {

QString MenuPageName(Menu menu) { return menu == Menu::First ? QStringLiteral("Form1") : QStringLiteral("Form2"); }

} // namespace sansu
