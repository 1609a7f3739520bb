#pragma once

#include <QPoint>
#include <QSize>

class QLabel;
class QWidget;

namespace sansu {

// The look of the program's short notices (a print's outcome, the records'):
// bold Gothic on pale yellow in a thin grey frame, and clicks pass through.
void DressAsNotice(QLabel* notice);

// Where a notice of `size` stands just below `button`, inside the button's
// window; above the button where there is no room below.
QPoint NoticePlaceBelow(const QWidget* button, QSize size);

} // namespace sansu
