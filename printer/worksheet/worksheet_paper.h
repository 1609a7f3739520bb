#pragma once

#include "printer/worksheet/paper.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>

namespace sansu {

inline QPageSize PageSizeOf(Paper paper)
{
    // B5 as Japanese schools and shops sell it (JIS, 182 x 257 mm).
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::JisB5);
}

// The sheet in points.
inline QSizeF PaperPoints(Paper paper) { return PageSizeOf(paper).size(QPageSize::Point); }

// The margins: no ink outside them.
inline constexpr double kMarginPoints = 15.0 / 25.4 * 72.0; // 15 mm

// Where the page's ink may go, in points from its top left corner.
inline QRectF InkArea(Paper paper)
{
    const QSizeF size = PaperPoints(paper);
    return {kMarginPoints, kMarginPoints, size.width() - 2 * kMarginPoints, size.height() - 2 * kMarginPoints};
}

// Where a page's things are laid out: a point inside the ink area, so that
// a sheet's placing, rounded to its printer's pixels, never takes them past
// the margins.
inline QRectF LayoutArea(Paper paper) { return InkArea(paper).adjusted(1, 1, -1, -1); }

} // namespace sansu

namespace sansu {

// The paper "いんさつ" prints worksheets on: A4 unless SANSU_PAPER, or else
// [print] paper= in the system-wide settings file (/etc/xdg/sansu6.conf),
// says b5.
Paper WorksheetPaperSetting();

} // namespace sansu
