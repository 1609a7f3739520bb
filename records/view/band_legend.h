#pragma once

class QWidget;

namespace sansu {

// The legend of the teacher's grid, a row of its own: each band's ground,
// mark and words, as the cells show them.
QWidget* BandLegendRow(QWidget* parent);

} // namespace sansu
