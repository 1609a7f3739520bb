#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace sansu {

// The look every notice of the program shares (what became of a print or of
// the records, the offer to take a Start back): bold Gothic on pale yellow
// in a thin grey frame, standing just below the control it tells of.
QFont NoticeFont();
// The style sheet of a notice, for the widgets `selector` picks, in the
// colours shown now (set it again on kColoursChanged).
QString NoticeStyle(const QString& selector);
// Where a notice of `size`, a child of `within`, stands just below `control`,
// inside `within`; above the control where there is no room below. (`within`
// is the window, or the surface of the view a window too large for its
// screen scrolls, which holds the controls and the notices alike.)
QPoint NoticePlaceBelow(const QWidget* control, QSize size, const QWidget* within);

} // namespace sansu
