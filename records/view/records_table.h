#pragma once

#include <QTableWidget>

namespace sansu {

// The records window's table. Its cells are sized to their texts, as the
// toolkit sizes them, but each text is measured once at a width: the table
// holds a few dozen different texts in some two hundred and fifty cells
// ("－", the levels, the same dates), and the toolkit asks every cell for its
// size again whenever the table is filled or laid out.
class RecordsTable : public QTableWidget {
    Q_OBJECT
public:
    explicit RecordsTable(QWidget* parent = nullptr);

    // Columns from `firstColumn` on (the first takes the room left, unless
    // told) as wide as their headings and cells, rows as tall as their
    // cells: once, after a fill.
    void fitToTexts(int firstColumn = 1);
    // The width its columns take (a first column that takes the room left,
    // as wide as its texts), with its frame and room for a scroll bar.
    int widthOfColumns() const;

    // Scrolls so that `row` is in view, in the middle where the table's ends
    // allow. The table lays its rows out late, after its first paint, and
    // then paints again; this lays them out at once.
    void bringIntoView(int row);

protected:
    // While the table has the focus, the row chosen stands in a ring two
    // pixels deep (the toolkit marks only its first cell, faintly); a table
    // without rows has the ring round it all.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

} // namespace sansu
